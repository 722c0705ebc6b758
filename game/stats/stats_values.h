#pragma once

// The record's values by name, for a scenario to read: "contests", "contests.0" (shuffle) to
// "contests.4", "level.1" to "level.7", "right.1" to "right.4", "wrong.1" to "wrong.4",
// "largest-prize", "gold.contests", "gold.adverts", "longest-run", "missed" (how many) and
// "missed.1" to "missed.50" (newest first, as "category:question:chosen:right", or "none").

#include <optional>
#include <string>
#include <string_view>

#include "game/stats/player_stats.h"

namespace ys::game {

/// Whether `key` names a value of the record.
bool isStatKey(std::string_view key);
/// The value that `key` names, in plain decimal digits; nothing for a key that names none.
std::optional<std::string> statValue(const PlayerStats& stats, std::string_view key);

}  // namespace ys::game
