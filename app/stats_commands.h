#pragma once

#include "platform/script/script_driver.h"

namespace ys {

/// `expect-stat KEY VALUE`: the player's record holds VALUE under KEY (game/stats/stats_values.h).
void addStatsCommands(ScriptDriver& driver);

}  // namespace ys
