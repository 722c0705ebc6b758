// Sound: one switch for all sound, the engine's global audio pause, and the pick of the quiz music.

#include "game/appearance/ayarlar.h"
#include "game/save/kayit_yoneticisi.h"
#include "game/save/save_records.h"
#include "platform/engine/engine.h"

namespace ys::game {

void SCAyarlar::SesAyarlari() {
  if (sesAK) {
    engine().setAudioPaused(false);
    sesPasBTN->setActive(false);
    sesAktBTN->setActive(true);
  } else {
    engine().setAudioPaused(true);
    sesAktBTN->setActive(false);
    sesPasBTN->setActive(true);
  }
  kayitYoneticisiSC->VeriYaz(SesKYon::saveId);
  engine().logLine(sesAK ? "True" : "False");
}

void SCAyarlar::BTN_SesDegerDegistirici(bool sesDeg) {
  sesAK = sesDeg;
  SesAyarlari();
}

void SCAyarlar::YarismaEkraniMuzikDegeri() {
  // Shown once per start; the music object then plays whenever the quiz screen is up.
  const int pick = engine().random().range(0, 2);
  (pick == 0 ? yarismaMuzikleri.birinci : yarismaMuzikleri.ikinci)->setActive(true);
}

}  // namespace ys::game
