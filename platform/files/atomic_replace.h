#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include <sys/types.h>

#include "platform/files/result.h"

namespace ys::files {

// The system calls the atomic replace goes through. Tests hand in a set in which one call fails, to
// see a write fail at each step, which no file permission can show when tests run as root.
struct SystemCalls {
  std::function<int(const char* path, int flags, mode_t mode)> open;
  std::function<ssize_t(int fd, const void* data, std::size_t size)> write;
  std::function<int(int fd)> fsync;
  std::function<int(int fd)> close;
  std::function<int(const char* from, const char* to)> rename;
  std::function<int(const char* path)> unlink;
};

// The real calls of the operating system.
const SystemCalls& systemCalls();

// Replaces the file at `path` with exactly `bytes`, so that at every moment, a crash included, the
// path holds either the old content whole or the new content whole: the bytes go to a temporary file
// in the same folder, are flushed to storage, and the temporary file is renamed over the target; the
// folder is then flushed so that the rename itself lasts. On any failure the temporary file is
// removed, the old file is left as it was, and the error names the step and the reason.
Status replaceAtomically(const std::string& path, std::span<const std::uint8_t> bytes,
                         const SystemCalls& calls = systemCalls());

// Whether the process with the id that a temporary file's name carries may still be writing it.
using WriterCheck = std::function<bool(long processId)>;

// This platform's answer. Where processes have ids of their own, whether that process runs. Under
// emscripten there is one process, whose id is always 42 and always "runs", and no thread: no write
// can be under way while the sweep looks, so no writer is alive and every temporary found is stale.
const WriterCheck& platformWriterCheck();

// Removes the temporary files that a replace of `path` interrupted by a crash left beside it (the
// target itself is whole either way). Those whose writer may still run are left alone, since it may
// be writing them now. Returns how many were removed, or why the folder could not be listed (those
// removed before the listing failed stay removed).
Result<std::size_t> removeStaleTemporaries(const std::string& path,
                                           const WriterCheck& writerMayRun = platformWriterCheck());

}  // namespace ys::files
