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

// The file is there but the system would not give its bytes now: a later launch may well read it.
Error unreadableNow(const std::string& what, const std::string& path, int code) {
  Error error = systemError(what, path, code);
  error.unreadableNow = true;
  return error;
}

// Whether an open that failed with `code` says nothing about what the file holds. Missing (also at the
// end of a link that leads nowhere), a link loop or a name that is no file say something about the
// path itself; anything else is the system's trouble of the moment or a permission.
bool openFailureIsOfTheSystem(int code) {
  return code != ENOENT && code != ENOTDIR && code != ELOOP && code != EISDIR && code != ENXIO &&
         code != ENAMETOOLONG;
}

bool worthRetrying(int code) {
  return code == EINTR || code == EAGAIN;
}

constexpr int kAttempts = 5;

// Closes the descriptor when the read is over, whichever way it ends.
class Descriptor {
 public:
  Descriptor(const ReadCalls& calls, int fd) : calls_(calls), fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd_ >= 0) calls_.close(fd_);
  }
  int get() const { return fd_; }

 private:
  const ReadCalls& calls_;
  int fd_;
};

int openForReading(const std::string& path, const ReadCalls& calls) {
  int fd = -1;
  // Not blocking: a pipe at the path would otherwise hold the caller until a writer comes.
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    fd = calls.open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd >= 0 || !worthRetrying(errno)) break;
  }
  return fd;
}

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

Status refuseLinkedFolders(const std::string& base, const std::string& relative) {
  std::string path = base;
  std::size_t from = 0;
  while (from < relative.size()) {
    const std::size_t slash = relative.find('/', from + 1);
    const std::size_t end = slash == std::string::npos ? relative.size() : slash;
    path += relative.substr(from, end - from);
    from = end;
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) {
      // Nothing below it exists either: whoever makes the folders meets (and reports) what is in the way.
      if (errno == ENOENT || errno == ENOTDIR) return {};
      return systemError("cannot look at", path, errno);
    }
    if (S_ISLNK(info.st_mode)) return Error{"'" + path + "' is a link: refused, not followed"};
  }
  return {};
}

bool fileExists(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

const ReadCalls& readCalls() {
  static const ReadCalls calls{
      [](const char* path, int flags) { return ::open(path, flags); },
      [](int fd, struct stat* info) { return ::fstat(fd, info); },
      [](int fd, void* data, std::size_t size) { return ::read(fd, data, size); },
      [](int fd) { return ::close(fd); },
  };
  return calls;
}

Result<std::vector<std::uint8_t>> readAll(const std::string& path, std::size_t maxBytes,
                                          const ReadCalls& calls) {
  const Descriptor fd(calls, openForReading(path, calls));
  if (fd.get() < 0) {
    const int code = errno;
    return openFailureIsOfTheSystem(code) ? unreadableNow("cannot open", path, code)
                                          : systemError("cannot open", path, code);
  }
  struct stat info {};
  if (calls.fstat(fd.get(), &info) != 0) return unreadableNow("cannot read", path, errno);
  if (!S_ISREG(info.st_mode)) return Error{"cannot read '" + path + "': it is not a regular file"};

  std::vector<std::uint8_t> bytes;
  // The size is a hint only: the file may change while it is read, so reading goes to the end.
  bytes.reserve(std::min<std::size_t>(static_cast<std::size_t>(info.st_size), maxBytes) + 1);
  std::uint8_t chunk[16384];
  for (int retries = 0;;) {
    const ssize_t got = calls.read(fd.get(), chunk, sizeof chunk);
    if (got < 0 && worthRetrying(errno) && ++retries < kAttempts) continue;
    if (got < 0) return unreadableNow("cannot read", path, errno);
    retries = 0;
    if (got == 0) break;
    if (bytes.size() + static_cast<std::size_t>(got) > maxBytes) {
      return Error{"cannot read '" + path + "': it is longer than " + std::to_string(maxBytes) + " bytes"};
    }
    bytes.insert(bytes.end(), chunk, chunk + got);
  }
  return bytes;
}

}  // namespace ys::files
