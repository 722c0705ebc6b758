#include "game/startup/on_yukleyici.h"

#include "game/appearance/ayarlar.h"
#include "platform/engine/engine.h"

namespace ys::game {

namespace {
constexpr float kBekleme = 0.5f;           // seconds of game time before the bar starts
constexpr float kDolumHizi = 0.33333334f;  // of the bar per second of game time: full after 3 s
}  // namespace

void SCOnYukleyici::start() {
  ayarlarSC = getComponent<SCAyarlar>();
  OnYukleyiciCalistir();
}

void SCOnYukleyici::OnYukleyiciCalistir() {
  // Game time, so a frozen clock would hold the preloader too.
  engine().after(kBekleme, [this] { preAktif = true; });
}

void SCOnYukleyici::update(float dt) {
  if (!preAktif) return;
  // The image keeps its fill within 0 and 1, so the last step stops at full.
  preUstBar->setFillAmount(preUstBar->fillAmount() + dt * kDolumHizi);
  if (preUstBar->fillAmount() >= 1) {
    baslatBTN->setActive(true);
    preGO->setActive(false);
    preAktif = false;
  }
}

void SCOnYukleyici::BTN_OyundanCik() {
  engine().quit();
}

void SCOnYukleyici::BTN_RenkAta() {
  ayarlarSC->BaslangicMetinRenkAtamasi(1);
  ayarlarSC->BaslangicMetinRenkAtamasi(2);
}

// ---- Scene fields and handlers ----------------------------------------------------------------------

void registerSCOnYukleyici(ComponentRegistry& registry) {
  ComponentType<SCOnYukleyici>(registry, "SCOnYukleyici")
      .field("preGO", &SCOnYukleyici::preGO)
      .field("preUstBar", &SCOnYukleyici::preUstBar)
      .field("baslatBTN", &SCOnYukleyici::baslatBTN)
      .handler("BTN_OyundanCik", &SCOnYukleyici::BTN_OyundanCik)
      .handler("BTN_RenkAta", &SCOnYukleyici::BTN_RenkAta);
}

}  // namespace ys::game
