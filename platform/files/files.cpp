#include "platform/files/files.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

namespace ys::files {

namespace {

Error systemError(const std::string& what, const std::string& path, int code) {
  return Error{what + " '" + path + "': " + std::strerror(code)};
}

// Closes the descriptor when the read is over, whichever way it ends.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

bool folderExists(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

Status createFolder(const std::string& path) {
  std::error_code error;
  std::filesystem::create_directories(path, error);
  if (error) return Error{"cannot create the folder '" + path + "': " + error.message()};
  if (!folderExists(path))
    return Error{"cannot create the folder '" + path + "': a file of that name is there"};
  return {};
}

bool fileExists(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

Result<std::vector<std::uint8_t>> readAll(const std::string& path, std::size_t maxBytes) {
  const Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.get() < 0) return systemError("cannot open", path, errno);
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0) return systemError("cannot read", path, errno);
  if (!S_ISREG(info.st_mode)) return Error{"cannot read '" + path + "': it is not a regular file"};

  std::vector<std::uint8_t> bytes;
  // The size is a hint only: the file may change while it is read, so reading goes to the end.
  bytes.reserve(std::min<std::size_t>(static_cast<std::size_t>(info.st_size), maxBytes) + 1);
  std::uint8_t chunk[16384];
  for (;;) {
    const ssize_t got = ::read(fd.get(), chunk, sizeof chunk);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return systemError("cannot read", path, errno);
    if (got == 0) break;
    if (bytes.size() + static_cast<std::size_t>(got) > maxBytes) {
      return Error{"cannot read '" + path + "': it is longer than " + std::to_string(maxBytes) + " bytes"};
    }
    bytes.insert(bytes.end(), chunk, chunk + got);
  }
  return bytes;
}

}  // namespace ys::files
