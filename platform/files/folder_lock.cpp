#include "platform/files/folder_lock.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace ys::files {

FolderLock::~FolderLock() {
  if (fd_ >= 0) ::close(fd_);  // the lock goes with the descriptor
}

std::variant<FolderLock, FolderLock::Refusal> FolderLock::take(const std::string& folder) {
  const std::string& path = folder;
  int fd = -1;
  do {
    fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0)
    return Refusal{false, "cannot open the folder '" + path + "' to lock it: " + std::strerror(errno)};
  int locked = -1;
  do {
    locked = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (locked != 0 && errno == EINTR);
  if (locked != 0) {
    const int code = errno;
    ::close(fd);
    if (code == EWOULDBLOCK) return Refusal{true, "'" + path + "' is locked by another process"};
    return Refusal{false, "cannot lock '" + path + "': " + std::strerror(code)};
  }
  return FolderLock(fd);
}

}  // namespace ys::files
