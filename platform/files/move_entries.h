#pragma once

#include <string>
#include <vector>

#include "platform/files/result.h"

namespace ys::files {

/// Moves each of `names` (files or folders, each with its leading '/') that exists in the folder `from`
/// into the folder `to`, all or nothing: when one cannot be moved, those already moved go back and the
/// error names the one that failed. Both folders must be on one file system: nothing is copied.
Status moveEntries(const std::string& from, const std::string& to, const std::vector<std::string>& names);

/// Whether the folder `folder` holds any of `names`.
bool holdsAny(const std::string& folder, const std::vector<std::string>& names);

}  // namespace ys::files
