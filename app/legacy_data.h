#pragma once

#include <optional>
#include <string>

#include "platform/base/result.h"

namespace ys {

/// Where the game kept its data before it had a folder of its own name: $XDG_DATA_HOME/YediSoru/YediSoru
/// or $HOME/.local/share/YediSoru/YediSoru (two levels, as SDL_GetPrefPath makes them); nothing when
/// neither variable is set.
std::optional<std::string> legacyDataFolder();

/// The name, in the new folder, of the mark a move of old saves leaves while it is under way: a start
/// that finds it finishes the move (a kill may have cut the last one short).
inline constexpr const char* kLegacyMoveMark = "/.eski-kayitlar-tasiniyor";

/// What a start does with the old folder: the folder to play from, and whether the move was made (or
/// not needed); a failed one says, for the log, why this run plays from the old folder.
struct LegacyAdoption {
  std::string dataFolder;
  Status move;
};

/// Brings a player's saves along to `current` from `legacy`: the six save files and the game's
/// sub-folder move when `legacy` holds any of them and `current` none, or when a move was left under
/// way (its mark is in `current`); the emptied old folders go. No file is ever overwritten in either
/// folder. When the move cannot be made, what had moved goes back and this run plays from `legacy`, so
/// the player's saves are played and kept there, and the next start tries the move again.
LegacyAdoption adoptLegacyData(const std::string& legacy, const std::string& current);

}  // namespace ys
