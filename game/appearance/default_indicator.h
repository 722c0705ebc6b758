#pragma once

#include "platform/engine/game_object.h"

namespace ys::game {

/// A default indicator shows its child 0 while its selection is at the default and its child 1 once
/// the player changed it.
inline void setDefaultIndicator(GameObject& indicator, bool atDefault) {
  indicator.child(0)->setActive(atDefault);
  indicator.child(1)->setActive(!atDefault);
}

}  // namespace ys::game
