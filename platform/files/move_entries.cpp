#include "platform/files/move_entries.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <sys/stat.h>

namespace ys::files {

namespace {
bool exists(const std::string& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0;
}
}  // namespace

Status moveEntries(const std::string& from, const std::string& to, const std::vector<std::string>& names) {
  std::vector<const std::string*> moved;
  for (const std::string& name : names) {
    if (!exists(from + name)) continue;
    // rename() never replaces a folder that holds something, and a file only by another file: an
    // entry already at the destination is refused rather than overwritten.
    // The reason is kept as the failing call left it: a look at the destination would replace errno.
    int code = 0;
    if (exists(to + name))
      code = EEXIST;
    else if (std::rename((from + name).c_str(), (to + name).c_str()) != 0)
      code = errno;
    if (code != 0) {
      std::string message = "cannot move '" + from + name + "' to '" + to + "': " + std::strerror(code);
      // Put back what had moved; whatever cannot go back is named, so nobody hunts for a save in two places.
      for (auto it = moved.rbegin(); it != moved.rend(); ++it) {
        if (std::rename((to + **it).c_str(), (from + **it).c_str()) != 0)
          message += "; '" + **it + "' stays in '" + to + "': " + std::strerror(errno);
      }
      return Error{message};
    }
    moved.push_back(&name);
  }
  return {};
}

bool holdsAny(const std::string& folder, const std::vector<std::string>& names) {
  for (const std::string& name : names)
    if (exists(folder + name)) return true;
  return false;
}

}  // namespace ys::files
