#pragma once

#include <optional>
#include <string>

namespace ys {

/// Where SDL_GetPrefPath("YediSoru", "YediSoru") would put the data folder: $XDG_DATA_HOME/YediSoru/YediSoru
/// or $HOME/.local/share/YediSoru/YediSoru, without a trailing '/'; nothing when neither is set.
std::optional<std::string> defaultDataFolder();

/// Makes sure `folder` exists; an error message when it cannot be made.
std::optional<std::string> ensureFolder(const std::string& folder);

/// `folder` without trailing '/' (but "/" stays "/").
std::string withoutTrailingSlash(std::string folder);

/// The packaged assets: <exe>/../share/yedisoru/assets when installed, else the source tree's assets.
std::string packagedAssetsFolder();

}  // namespace ys
