#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/result.h"

namespace ys {

/// Where packaged resources are read from, by name: a relative path with its ending, folders parted by
/// '/' ("StabilBarlar/3.svg"). A folder on disk is one such store; a packaged asset store (an
/// application package's assets, a bundle of files) is another, which serves bytes but has no files.
class ResourceReader {
 public:
  virtual ~ResourceReader() = default;

  /// Whether a resource of that name is there.
  virtual bool exists(std::string_view name) const = 0;
  /// The names of the resources and folders directly inside `folder` ("" for the top), sorted.
  virtual Result<std::vector<std::string>> list(std::string_view folder) const = 0;
  /// The resource's bytes.
  virtual Result<std::vector<std::uint8_t>> read(std::string_view name) const = 0;
  /// The file on disk that holds the resource, for the code that can only open a file by its name;
  /// nothing for a store that keeps no files.
  virtual std::optional<std::string> fileOf(std::string_view name) const = 0;
};

/// Whether `name` is a resource name at all: relative, no empty, "." or ".." part, no '\\' or NUL, so
/// that no store can be led outside itself.
bool isSafeResourceName(std::string_view name);

/// The resources under a folder on disk.
class FolderReader final : public ResourceReader {
 public:
  explicit FolderReader(std::string folder) : folder_(std::move(folder)) {}

  const std::string& folder() const { return folder_; }
  bool exists(std::string_view name) const override;
  Result<std::vector<std::string>> list(std::string_view folder) const override;
  Result<std::vector<std::uint8_t>> read(std::string_view name) const override;
  std::optional<std::string> fileOf(std::string_view name) const override;

 private:
  std::string pathOf(std::string_view name) const { return folder_ + "/" + std::string(name); }
  std::string folder_;
};

}  // namespace ys
