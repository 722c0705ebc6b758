#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <sys/types.h>

#include "platform/files/result.h"

namespace ys::files {

// Whether `path` names an existing folder.
bool folderExists(const std::string& path);

// Creates the folder `path` and any missing parents; succeeds when it is already there.
Status createFolder(const std::string& path);

// Fails, naming it, when a folder on the way from `base` to `base + relative` (a "/"-led relative path;
// `base` itself not included) is a link: a file made there would land wherever the link leads, outside
// `base`. Parts that do not exist yet are no failure.
Status refuseLinkedFolders(const std::string& base, const std::string& relative);

// Whether `path` names an existing regular file (a folder of that name is not a file).
bool fileExists(const std::string& path);

// The largest file readAll reads unless told otherwise.
inline constexpr std::size_t kDefaultReadLimit = std::size_t{16} << 20;

// The system calls a read goes through. Tests hand in a set in which a call fails with a chosen errno,
// which no file permission can show when tests run as root.
struct ReadCalls {
  std::function<int(const char* path, int flags)> open;
  std::function<int(int fd, struct stat* info)> fstat;
  std::function<ssize_t(int fd, void* data, std::size_t size)> read;
  std::function<int(int fd)> close;
};

// The real calls of the operating system.
const ReadCalls& readCalls();

// The whole content of the regular file at `path`; an error for a file that is missing, not a regular
// file, unreadable or longer than `maxBytes` (which is never read whole). A call interrupted or told
// to try again is retried a few times; when the file is there but still cannot be read, the error is
// marked `unreadableNow`. A pipe or device at the path is refused without waiting on it.
Result<std::vector<std::uint8_t>> readAll(const std::string& path, std::size_t maxBytes = kDefaultReadLimit,
                                          const ReadCalls& calls = readCalls());

}  // namespace ys::files
