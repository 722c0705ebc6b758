#include "game/contest/untimed_play.h"

#include "game/contest/untimed_play_record.h"
#include "game/save/kayit_yoneticisi.h"

namespace ys::game {

void UntimedPlay::start() {
  kayitYoneticisi = getComponent<SCKayitYoneticisi>();
  showSwitch();
}

void UntimedPlay::SetUntimed(bool on) {
  restore(on);
  kayitYoneticisi->VeriYaz(SuresizOyunKYon::saveId);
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
