#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/files/result.h"

namespace ys::files {

// Whether `path` names an existing folder.
bool folderExists(const std::string& path);

// Creates the folder `path` and any missing parents; succeeds when it is already there.
Status createFolder(const std::string& path);

// Whether `path` names an existing regular file (a folder of that name is not a file).
bool fileExists(const std::string& path);

// The largest file readAll reads unless told otherwise.
inline constexpr std::size_t kDefaultReadLimit = std::size_t{16} << 20;

// The whole content of the file at `path`; an error for a file that is missing, unreadable or longer
// than `maxBytes` (which is never read whole).
Result<std::vector<std::uint8_t>> readAll(const std::string& path, std::size_t maxBytes = kDefaultReadLimit);

}  // namespace ys::files
