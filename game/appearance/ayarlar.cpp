#include "game/appearance/ayarlar.h"

#include "game/save/kayit_yoneticisi.h"
#include "game/wallet/kaynaklar.h"

namespace ys::game {

void SCAyarlar::start() {
  kayitYoneticisiSC = getComponent<SCKayitYoneticisi>();
  kaynaklarSC = getComponent<SCKaynaklar>();
  // renklerSC: the palette is looked up here, third, once it sits on the controller object.
}

// ---- Scene fields ---------------------------------------------------------------------------------
// Only the references whose objects the scene holds so far are registered: the quiz screen's parts,
// its music and the background. The settings screen's pages, previews, indicators, item lists and sound buttons
// are registered together with the settings screen.

void registerSCAyarlar(ComponentRegistry& registry) {
  ComponentType<SCAyarlar>(registry, "SCAyarlar")
      .field("kanvas", &SCAyarlar::kanvas)
      .field("yarismaMuzikDegeriTRA", &SCAyarlar::yarismaMuzikDegeriTRA)
      .field("sayacLineTRA", &SCAyarlar::sayacLineTRA)
      .field("seceneklerTRA", &SCAyarlar::seceneklerTRA)
      .field("soruMetniTRA", &SCAyarlar::soruMetniTRA)
      .field("secenekTXTRengi", &SCAyarlar::secenekTXTRengi)
      .field("soruTXTRengi", &SCAyarlar::soruTXTRengi);
}

}  // namespace ys::game
