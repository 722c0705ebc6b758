#pragma once

// A save file that cannot be read is moved out of the way, never deleted: the next write of its record
// would otherwise replace what may still be the player's data, and someone may want to look at it.

#include <string>

#include "platform/files/result.h"

namespace ys::game {

// Whether anything at all lies at `path`: a file, a folder, a link that leads nowhere. Something that is
// there but is no readable file is a damaged save, not a missing one.
bool somethingAt(const std::string& path);

// Renames what lies at `path` to the first free "<path>.bozuk-N" beside it, N counting from 1, so that
// no earlier kept file is overwritten; the new path, or why the rename failed.
files::Result<std::string> keepAside(const std::string& path);

}  // namespace ys::game
