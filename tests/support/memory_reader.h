#pragma once

// A store of resources held in memory, with no file on disk: what a packaged asset store looks like to
// the game.

#include <map>
#include <string>

#include "platform/engine/resource_reader.h"

namespace ys::test {

class MemoryReader final : public ResourceReader {
 public:
  explicit MemoryReader(std::map<std::string, std::string> contents) : contents_(std::move(contents)) {}

  bool exists(std::string_view name) const override { return contents_.count(std::string(name)) > 0; }
  Result<std::vector<std::string>> list(std::string_view folder) const override {
    const std::string prefix = folder.empty() ? "" : std::string(folder) + "/";
    std::vector<std::string> names;
    for (const auto& [name, bytes] : contents_) {
      if (name.compare(0, prefix.size(), prefix) != 0) continue;
      const std::string inside = name.substr(prefix.size(), name.find('/', prefix.size()) - prefix.size());
      if (names.empty() || names.back() != inside) names.push_back(inside);
    }
    return names;
  }
  Result<std::vector<std::uint8_t>> read(std::string_view name) const override {
    const auto it = contents_.find(std::string(name));
    if (it == contents_.end()) return Error{"no resource '" + std::string(name) + "'"};
    return std::vector<std::uint8_t>(it->second.begin(), it->second.end());
  }
  std::optional<std::string> fileOf(std::string_view) const override { return std::nullopt; }

 private:
  std::map<std::string, std::string> contents_;
};

}  // namespace ys::test
