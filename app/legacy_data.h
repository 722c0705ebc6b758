#pragma once

#include <optional>
#include <string>

namespace ys {

/// Where the game kept its data before it had a folder of its own name: $XDG_DATA_HOME/YediSoru/YediSoru
/// or $HOME/.local/share/YediSoru/YediSoru (two levels, as SDL_GetPrefPath makes them); nothing when
/// neither variable is set.
std::optional<std::string> legacyDataFolder();

/// Brings a player's saves along to `current` from `legacy`: the six save files and the game's
/// sub-folder move when `legacy` holds any of them and `current` none, all or nothing, and the emptied
/// old folders go. The log line to write when the move fails (the old files then stay where they
/// are); nothing when it moved or had nothing to do.
std::optional<std::string> adoptLegacyData(const std::string& legacy, const std::string& current);

}  // namespace ys
