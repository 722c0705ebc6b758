#include "platform/files/atomic_replace.h"

#include <atomic>
#include <cerrno>
#include <cstring>

#include <filesystem>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

namespace ys::files {

namespace {

Error failure(const std::string& step, const std::string& path, int code) {
  return Error{"cannot replace '" + path + "': " + step + ": " + std::strerror(code)};
}

std::string folderOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// A name in the target's own folder (a rename never crosses file systems) that no other writer,
// in this process or another, picks at the same time.
std::string temporaryName(const std::string& path) {
  static std::atomic<unsigned> counter{0};
  const auto slash = path.find_last_of('/');
  const std::string folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  return folder + "." + name + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
}

// The temporary file while it is being written: closed and removed unless it was renamed into place.
class TemporaryFile {
 public:
  TemporaryFile(const SystemCalls& calls, std::string path, int fd)
      : calls_(calls), path_(std::move(path)), fd_(fd) {}
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  ~TemporaryFile() {
    if (fd_ >= 0) calls_.close(fd_);
    if (!renamed_) calls_.unlink(path_.c_str());
  }

  int fd() const { return fd_; }
  const std::string& path() const { return path_; }
  // Closes the file; the descriptor is gone whatever close reports.
  int close() {
    const int result = calls_.close(fd_);
    fd_ = -1;
    return result;
  }
  void markRenamed() { renamed_ = true; }

 private:
  const SystemCalls& calls_;
  std::string path_;
  int fd_;
  bool renamed_ = false;
};

// Flushes the folder so that the rename survives a power cut. Best effort: the new file is in place
// whatever happens here, so a file system that cannot flush a folder is no failure of the write.
void flushFolder(const SystemCalls& calls, const std::string& folder) {
  const int fd = calls.open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
  if (fd < 0) return;
  calls.fsync(fd);
  calls.close(fd);
}

}  // namespace

const SystemCalls& systemCalls() {
  static const SystemCalls calls{
      [](const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); },
      [](int fd, const void* data, std::size_t size) { return ::write(fd, data, size); },
      [](int fd) { return ::fsync(fd); },
      [](int fd) { return ::close(fd); },
      [](const char* from, const char* to) { return ::rename(from, to); },
      [](const char* path) { return ::unlink(path); },
  };
  return calls;
}

Status replaceAtomically(const std::string& path, std::span<const std::uint8_t> bytes,
                         const SystemCalls& calls) {
  std::string temporaryPath;
  int fd = -1;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    temporaryPath = temporaryName(path);
    fd = calls.open(temporaryPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0 && errno != EEXIST) return failure("creating a temporary file", path, errno);
  }
  if (fd < 0) return failure("creating a temporary file", path, EEXIST);
  TemporaryFile temporary(calls, temporaryPath, fd);

  std::size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t count = calls.write(temporary.fd(), bytes.data() + written, bytes.size() - written);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return failure("writing", path, errno);
    if (count == 0) return failure("writing", path, ENOSPC);
    written += static_cast<std::size_t>(count);
  }
  if (calls.fsync(temporary.fd()) != 0) return failure("flushing to storage", path, errno);
  // A close can report a write that failed late (on network file systems): it is part of the write.
  if (temporary.close() != 0) return failure("closing", path, errno);
  if (calls.rename(temporary.path().c_str(), path.c_str()) != 0)
    return failure("renaming into place", path, errno);
  temporary.markRenamed();
  flushFolder(calls, folderOf(path));
  return {};
}

const WriterCheck& platformWriterCheck() {
#ifdef __EMSCRIPTEN__
  static const WriterCheck check = [](long) { return false; };
#else
  static const WriterCheck check = [](long processId) {
    return ::kill(static_cast<pid_t>(processId), 0) == 0 || errno == EPERM;
  };
#endif
  return check;
}

Result<std::size_t> removeStaleTemporaries(const std::string& path, const WriterCheck& writerMayRun) {
  const auto slash = path.find_last_of('/');
  const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
  const std::string prefix = "." + (slash == std::string::npos ? path : path.substr(slash + 1)) + ".tmp-";
  std::size_t removed = 0;
  std::error_code ec;
  // Stepped by hand: the range-for's advance throws when the system fails to hand over the next
  // entries, and a folder that cannot be listed now is no reason to stop the game.
  std::filesystem::directory_iterator entries(folder, ec);
  for (; !ec && entries != std::filesystem::directory_iterator(); entries.increment(ec)) {
    const auto& entry = *entries;
    const std::string name = entry.path().filename().string();
    std::error_code typeError;
    if (name.compare(0, prefix.size(), prefix) != 0 || !entry.is_regular_file(typeError)) continue;
    // The writer's process id follows the prefix, as temporaryName() puts it there.
    const std::string rest = name.substr(prefix.size());
    const auto dash = rest.find('-');
    if (dash == 0 || dash == std::string::npos) continue;
    long pid = 0;
    bool digits = true;
    for (std::size_t i = 0; i < dash && digits; ++i) {
      digits = rest[i] >= '0' && rest[i] <= '9';
      pid = pid * 10 + (rest[i] - '0');
    }
    if (!digits || dash > 9) continue;
    if (writerMayRun(pid)) continue;
    std::error_code removeError;
    if (std::filesystem::remove(entry.path(), removeError)) ++removed;
  }
  // No folder, nothing left behind in it.
  if (ec == std::errc::no_such_file_or_directory || ec == std::errc::not_a_directory) return removed;
  if (ec) return Error{"cannot list the folder '" + folder + "': " + ec.message()};
  return removed;
}

}  // namespace ys::files
