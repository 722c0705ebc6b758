// Looks and settings pages: the background, the option-bar style and the countdown-line style of the
// quiz screen, and the two settings panels through which all five selections are reached.

#include "game/appearance/ayarlar.h"
#include "game/appearance/default_indicator.h"
#include "game/save/kayit_yoneticisi.h"
#include "game/save/save_records.h"
#include "platform/engine/engine.h"
#include "platform/engine/text_format.h"

namespace ys::game {

namespace {

// A look's sprite is its prefix and its id; the "0" of "aPlan0" is part of the prefix, so ids stay
// unpadded. An id with no file gives no sprite.
Sprite lookSprite(const Engine& engine, const char* prefix, std::uint8_t id) {
  return engine.resources().loadSprite(prefix + formatDecimal(id));
}

bool isLookId(int id) {
  return id >= 1 && id <= 5;
}

}  // namespace

void SCAyarlar::ArkaPlanYukle() {
  arkaPlanTutucu.tutucu->setActive(true);
  arkaPlanTutucu.resim->sprite = lookSprite(engine(), "ArkaPlan/aPlan0", arkaPlanID);
}

void SCAyarlar::GeriSayimSayaciYukle() {
  sayacLineTRA->image()->sprite = lookSprite(engine(), "SayacLineTuru/", sayacLineID);
}

void SCAyarlar::SecenekBTNStilYukle() {
  BTN_SecenekBTNStilSecici(secenekBTNStilID);
}

void SCAyarlar::BTN_ArkaPlanSecici(int aPID) {
  // Out of range keeps the current background, which is still applied and saved.
  if (isLookId(aPID)) arkaPlanID = static_cast<std::uint8_t>(aPID);
  setDefaultIndicator(ayarVarsayilanGostergesi, arkaPlanID == 1);
  ArkaPlanYukle();
  kayitYoneticisiSC->VeriYaz(ArayuzAyarlariKYon::saveId);
}

void SCAyarlar::BTN_SecenekBTNStilSecici(int nesneID) {
  // Stored as given, unchecked: an id that names no sprite leaves the bars without one.
  secenekBTNStilID = static_cast<std::uint8_t>(nesneID);
  BTN_AyarNesnesi_BTN_Goruntule();
  const Sprite bar = lookSprite(engine(), "StabilBarlar/", secenekBTNStilID);
  for (std::size_t i = 0; i < seceneklerTRA->childCount(); ++i)
    seceneklerTRA->child(i)->child(0)->image()->sprite = bar;
  setDefaultIndicator(secenekBTNStiliGostergesi, secenekBTNStilID == 1);
  kayitYoneticisiSC->VeriYaz(ArayuzAyarlariKYon::saveId);
}

void SCAyarlar::BTN_GeriSSayaciSecici(int geriSSID) {
  if (isLookId(geriSSID)) sayacLineID = static_cast<std::uint8_t>(geriSSID);
  setDefaultIndicator(geriSSStiliGostergesi, sayacLineID == 1);
  GeriSayimSayaciYukle();
  kayitYoneticisiSC->VeriYaz(ArayuzAyarlariKYon::saveId);
}

void SCAyarlar::BTN_AyarNesnesi_BTN_Goruntule() {
  secenekBTNStiliDenemeBTN->image()->sprite = lookSprite(engine(), "StabilBarlar/", secenekBTNStilID);
}

void SCAyarlar::BTN_ArayuzVarsayilani() {
  // Leaves the page's indicator alone; the reset control of the scene sets it.
  if (arkaPlanID == 1) return;
  arkaPlanID = 1;
  ArkaPlanYukle();
  kayitYoneticisiSC->VeriYaz(ArayuzAyarlariKYon::saveId);
}

void SCAyarlar::BTN_SecenekBTNStilVarsayilani() {
  secenekBTNStilID = 1;
  BTN_SecenekBTNStilSecici(1);
}

void SCAyarlar::BTN_GeriSSVarsayilanAtayici() {
  if (sayacLineID == 1) return;
  sayacLineID = 1;
  GeriSayimSayaciYukle();
  kayitYoneticisiSC->VeriYaz(ArayuzAyarlariKYon::saveId);
  setDefaultIndicator(geriSSStiliGostergesi, true);
}

void SCAyarlar::BTN_KucukAyarSlotuBTNDegerleri() {
  setDefaultIndicator(kASArkaPVarsayilanGostergesi, arkaPlanID == 1);
  setDefaultIndicator(kASSecenekBTNStiliGostergesi, secenekBTNStilID == 1);
  setDefaultIndicator(kASSecenekMTNRengiGostergesi, secenekMTNRenkID == 9);
  setDefaultIndicator(kASSoruMTNRengiGostergesi, soruMTNRenkID == 1);
  setDefaultIndicator(kASGeriSSStiliGostergesi, sayacLineID == 1);
}

void SCAyarlar::BTN_BuyukAyarSlotlariniAc(int slotID) {
  kucukAyarSlotlari->setActive(false);
  buyukAyarSlotlari->setActive(true);
  // Pages opened before stay as they are: each page's own close control hides it. Any other slot
  // opens no page (the placeholder at slot 0 is always shown).
  if (GameObject* page = ayarSayfalari.at(slotID)) page->setActive(true);
  AyarNesneleriniAktifEt();
  switch (slotID) {
    case 1:
      setDefaultIndicator(ayarVarsayilanGostergesi, arkaPlanID == 1);
      break;
    case 2:
      BTN_AyarNesnesi_BTN_Goruntule();
      setDefaultIndicator(secenekBTNStiliGostergesi, secenekBTNStilID == 1);
      break;
    case 3:
      IcBuyukAyarMetinRenkAtamasi(3);
      setDefaultIndicator(secenekMTNRengiGostergesi, secenekMTNRenkID == 9);
      break;
    case 4:
      IcBuyukAyarMetinRenkAtamasi(4);
      setDefaultIndicator(soruMTNRengiGostergesi, soruMTNRenkID == 1);
      break;
    case 5:
      setDefaultIndicator(geriSSStiliGostergesi, sayacLineID == 1);
      break;
    default:
      break;
  }
}

}  // namespace ys::game
