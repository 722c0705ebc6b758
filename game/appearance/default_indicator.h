#pragma once

#include "game/appearance/settings_scene_parts.h"

namespace ys::game {

/// Shows the state of a default indicator: at the default, or changed by the player.
inline void setDefaultIndicator(const VarsayilanGostergesi& indicator, bool atDefault) {
  indicator.varsayilan->setActive(atDefault);
  indicator.degisti->setActive(!atDefault);
}

}  // namespace ys::game
