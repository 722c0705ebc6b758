#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace ys::files::test {

// A fresh folder for one test, removed with everything in it when the test ends.
class TempFolder {
 public:
  TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder();

  // The path of `name` inside the folder.
  std::string path(const std::string& name = "") const;
  // The names of what the folder holds, sorted.
  std::vector<std::string> entries() const;
  // Writes `content` to `name` directly (for setting up a test).
  void put(const std::string& name, const std::string& content) const;
  // The content of `name`.
  std::string content(const std::string& name) const;

 private:
  std::filesystem::path root_;
};

}  // namespace ys::files::test
