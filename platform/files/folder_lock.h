#pragma once

#include <string>
#include <variant>

#include "platform/files/result.h"

namespace ys::files {

/// An advisory lock on a folder itself, held for the lock's lifetime: one process at a time holds it,
/// and the system lets it go when the process ends, however it ends (a kill included), so a crashed
/// holder never leaves the folder locked. The folder is locked rather than a file in it, so taking the
/// lock writes nothing there.
class FolderLock {
 public:
  /// Why there is no lock: another process holds it, or the lock file cannot be made.
  struct Refusal {
    bool heldElsewhere = false;
    std::string message;
  };

  FolderLock(FolderLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  FolderLock& operator=(FolderLock&&) = delete;
  FolderLock(const FolderLock&) = delete;
  ~FolderLock();

  /// Takes the lock on `folder`, without waiting for another holder.
  static std::variant<FolderLock, Refusal> take(const std::string& folder);

 private:
  explicit FolderLock(int fd) : fd_(fd) {}
  int fd_;
};

}  // namespace ys::files
