#pragma once

#include <optional>
#include <string>

#include "platform/base/result.h"

namespace ys {

/// The user's data home: $XDG_DATA_HOME, else $HOME/.local/share, without a trailing '/'; nothing when
/// neither is set.
std::optional<std::string> dataHome();

/// The game's own folder in the user's data home: <data home>/yedisoru.
std::optional<std::string> defaultDataFolder();

/// Makes sure `folder` exists.
Status ensureFolder(const std::string& folder);

/// `folder` without trailing '/' (but "/" stays "/").
std::string withoutTrailingSlash(std::string folder);

/// The packaged assets: <exe>/../share/yedisoru when installed, else the source tree's assets.
std::string packagedAssetsFolder();

}  // namespace ys
