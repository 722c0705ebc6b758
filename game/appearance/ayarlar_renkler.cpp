// Text colours: the option texts and the question text of the quiz screen take one of the palette's
// nine colours, named by a colour id that is saved with the other looks.

#include "game/appearance/ayarlar.h"
#include "game/appearance/default_indicator.h"
#include "game/appearance/renkler.h"
#include "game/save/kayit_yoneticisi.h"
#include "game/save/save_records.h"

namespace ys::game {

namespace {

// The option container holds the three options and the tap-catcher; each carries its text at child 0
// of its bar (child 0), so one colour reaches them all, however many there are.
void colourOptionTexts(GameObject& options, const Color& renk) {
  for (std::size_t i = 0; i < options.childCount(); ++i)
    options.child(i)->child(0)->child(0)->text()->color = renk;
}

}  // namespace

void SCAyarlar::BTN_MetinRenkAtamasi(int secID) {
  if (secID >= 301 && secID <= 309) {
    const auto k = static_cast<std::uint8_t>(secID - 300);
    const Color renk = *renklerSC->colourOf(k);
    secenekMetinTXT->color = renk;
    MetinRenkSecimi(1, k, renk);
  } else if (secID >= 401 && secID <= 409) {
    const auto k = static_cast<std::uint8_t>(secID - 400);
    const Color renk = *renklerSC->colourOf(k);
    soruMetinTXT->color = renk;
    MetinRenkSecimi(2, k, renk);
  }
}

void SCAyarlar::MetinRenkSecimi(std::uint8_t degerTuru, std::uint8_t degerID, Color renk) {
  if (degerTuru == 1) {
    secenekMTNRenkID = degerID;
    secenekTXTRengi = renk;
    colourOptionTexts(*seceneklerTRA, renk);
    setDefaultIndicator(secenekMTNRengiGostergesi, degerID == 9);
  } else if (degerTuru == 2) {
    soruMTNRenkID = degerID;
    soruMetniTRA->text()->color = renk;
    soruTXTRengi = renk;
    setDefaultIndicator(soruMTNRengiGostergesi, degerID == 1);
  }
  kayitYoneticisiSC->VeriYaz(ArayuzAyarlariKYon::saveId);
}

void SCAyarlar::BTN_MetinVarsayilanAtayici(int T) {
  if (T == 3) {
    MetinRenkSecimi(1, 9, renklerSC->renkID109);
    secenekMetinTXT->color = renklerSC->renkID109;
  } else if (T == 4) {
    MetinRenkSecimi(2, 1, renklerSC->renkID101);
    soruMetinTXT->color = renklerSC->renkID101;
  }
}

void SCAyarlar::IcBuyukAyarMetinRenkAtamasi(int T) {
  // A damaged record's colour id names no colour; the preview then keeps what it shows.
  if (T == 4) {
    if (const Color* renk = renklerSC->colourOf(soruMTNRenkID)) soruMetinTXT->color = *renk;
  } else if (T == 3) {
    if (const Color* renk = renklerSC->colourOf(secenekMTNRenkID)) secenekMetinTXT->color = *renk;
  }
}

void SCAyarlar::BaslangicMetinRenkAtamasi(std::uint8_t T) {
  const Color* renk = nullptr;
  if (T == 1) renk = renklerSC->colourOf(secenekMTNRenkID);
  if (T == 2) renk = renklerSC->colourOf(soruMTNRenkID);
  if (renk == nullptr) return;
  BaslangicAltRenkAtamasi(T, *renk);
}

void SCAyarlar::BaslangicAltRenkAtamasi(std::uint8_t TT, Color renk) {
  if (TT == 2) {
    soruMetniTRA->text()->color = renk;
    soruTXTRengi = renk;
  } else if (TT == 1) {
    colourOptionTexts(*seceneklerTRA, renk);
    secenekTXTRengi = renk;
  }
}

}  // namespace ys::game
