#include "game/save/kept_aside.h"

#include <filesystem>
#include <system_error>

namespace ys::game {

namespace {

namespace fs = std::filesystem;

// Not followed: a link is itself something, whatever it leads to.
fs::file_type typeAt(const std::string& path, std::error_code& error) {
  return fs::symlink_status(path, error).type();
}

}  // namespace

bool somethingAt(const std::string& path) {
  std::error_code error;
  return typeAt(path, error) != fs::file_type::not_found;
}

files::Result<std::string> keepAside(const std::string& path) {
  for (unsigned n = 1;; ++n) {
    std::string kept = path + ".bozuk-" + std::to_string(n);
    std::error_code error;
    const fs::file_type type = typeAt(kept, error);
    if (type == fs::file_type::none)  // the folder cannot be looked into: no name can be checked
      return files::Error{"cannot look for '" + kept + "': " + error.message()};
    if (type != fs::file_type::not_found) continue;
    fs::rename(path, kept, error);
    if (error) return files::Error{"cannot rename '" + path + "' to '" + kept + "': " + error.message()};
    return kept;
  }
}

}  // namespace ys::game
