#include "game/contest/untimed_play.h"

namespace ys::game {

void UntimedPlay::start() {
  showSwitch();
}

void UntimedPlay::SetUntimed(bool on) {
  restore(on);
  // TODO(records): written through the save manager's table of records once that lands.
}

void UntimedPlay::restore(bool on) {
  untimed_ = on;
  showSwitch();
}

void UntimedPlay::showSwitch() {
  onSwitch->setActive(untimed_);
  offSwitch->setActive(!untimed_);
}

void registerUntimedPlay(ComponentRegistry& registry) {
  ComponentType<UntimedPlay>(registry, "UntimedPlay")
      .field("onSwitch", &UntimedPlay::onSwitch)
      .field("offSwitch", &UntimedPlay::offSwitch)
      .handler("SetUntimed", &UntimedPlay::SetUntimed);
}

}  // namespace ys::game
