// The appearance controller's start and its registration. Its operations live one file per concern:
// ayarlar_renkler.cpp (text colours), ayarlar_gorunum.cpp (looks and settings pages),
// ayarlar_magaza.cpp (item shop) and ayarlar_ses.cpp (sound).

#include "game/appearance/ayarlar.h"

#include "game/appearance/renkler.h"
#include "game/save/kayit_yoneticisi.h"
#include "game/wallet/kaynaklar.h"

namespace ys::game {

void SCAyarlar::start() {
  kayitYoneticisiSC = getComponent<SCKayitYoneticisi>();
  kaynaklarSC = getComponent<SCKaynaklar>();
  renklerSC = getComponent<SCRenkler>();
}

// ---- Scene fields and handlers -------------------------------------------------------------------

void registerSCAyarlar(ComponentRegistry& registry) {
  ComponentType<SCAyarlar>(registry, "SCAyarlar")
      .field("kanvas", &SCAyarlar::kanvas)
      .field("yarismaMuzikDegeriTRA", &SCAyarlar::yarismaMuzikDegeriTRA)
      .field("sesAktBTN", &SCAyarlar::sesAktBTN)
      .field("sesPasBTN", &SCAyarlar::sesPasBTN)
      .field("sayacLineTRA", &SCAyarlar::sayacLineTRA)
      .field("kucukAyarSlotlari", &SCAyarlar::kucukAyarSlotlari)
      .field("buyukAyarSlotlari", &SCAyarlar::buyukAyarSlotlari)
      .field("secenekBTNStiliDenemeBTN", &SCAyarlar::secenekBTNStiliDenemeBTN)
      .field("secenekMetinTXT", &SCAyarlar::secenekMetinTXT)
      .field("soruMetinTXT", &SCAyarlar::soruMetinTXT)
      .field("seceneklerTRA", &SCAyarlar::seceneklerTRA)
      .field("soruMetniTRA", &SCAyarlar::soruMetniTRA)
      .field("ayarVarsayilanBTNTRA", &SCAyarlar::ayarVarsayilanBTNTRA)
      .field("secenekBTNStiliBTNTRA", &SCAyarlar::secenekBTNStiliBTNTRA)
      .field("secenekMTNRengiBTNTRA", &SCAyarlar::secenekMTNRengiBTNTRA)
      .field("soruMTNRengiBTNTRA", &SCAyarlar::soruMTNRengiBTNTRA)
      .field("geriSSStiliBTNTRA", &SCAyarlar::geriSSStiliBTNTRA)
      .field("kASArkaPVarsayilanBTNTRA", &SCAyarlar::kASArkaPVarsayilanBTNTRA)
      .field("kASSecenekBTNStiliBTNTRA", &SCAyarlar::kASSecenekBTNStiliBTNTRA)
      .field("kASSecenekMTNRengiBTNTRA", &SCAyarlar::kASSecenekMTNRengiBTNTRA)
      .field("kASSoruMTNRengiBTNTRA", &SCAyarlar::kASSoruMTNRengiBTNTRA)
      .field("kASGeriSSStiliBTNTRA", &SCAyarlar::kASGeriSSStiliBTNTRA)
      .field("arkaplanNesneleri", &SCAyarlar::arkaplanNesneleri)
      .field("secenekBTNStilNesneleri", &SCAyarlar::secenekBTNStilNesneleri)
      .field("secenekMTNRenkNesneleri", &SCAyarlar::secenekMTNRenkNesneleri)
      .field("soruMTNRenkNesneleri", &SCAyarlar::soruMTNRenkNesneleri)
      .field("geriSSNesneleri", &SCAyarlar::geriSSNesneleri)
      .field("secenekTXTRengi", &SCAyarlar::secenekTXTRengi)
      .field("soruTXTRengi", &SCAyarlar::soruTXTRengi)
      // The widgets of whole objects the looks are written to.
      .needs("sayacLineTRA", {""}, {Widget::Image})
      .needs("secenekBTNStiliDenemeBTN", {""}, {Widget::Image})
      .needs("soruMetniTRA", {""}, {Widget::Text})
      // Every option's bar takes the style and its text the colour, however many options there are.
      .needsUnderEveryChild("seceneklerTRA", {"#0"}, {Widget::Image})
      .needsUnderEveryChild("seceneklerTRA", {"#0/#0"}, {Widget::Text})
      // The parts reached by child position (settings_scene_parts.h).
      .parts("kanvas", kArkaPlanTutucuParts, &SCAyarlar::arkaPlanTutucu)
      .parts("yarismaMuzikDegeriTRA", kYarismaMuzikleriParts, &SCAyarlar::yarismaMuzikleri)
      .parts("buyukAyarSlotlari", kAyarSayfalariParts, &SCAyarlar::ayarSayfalari)
      .parts("ayarVarsayilanBTNTRA", kVarsayilanGostergesiParts, &SCAyarlar::ayarVarsayilanGostergesi)
      .parts("secenekBTNStiliBTNTRA", kVarsayilanGostergesiParts, &SCAyarlar::secenekBTNStiliGostergesi)
      .parts("secenekMTNRengiBTNTRA", kVarsayilanGostergesiParts, &SCAyarlar::secenekMTNRengiGostergesi)
      .parts("soruMTNRengiBTNTRA", kVarsayilanGostergesiParts, &SCAyarlar::soruMTNRengiGostergesi)
      .parts("geriSSStiliBTNTRA", kVarsayilanGostergesiParts, &SCAyarlar::geriSSStiliGostergesi)
      .parts("kASArkaPVarsayilanBTNTRA", kVarsayilanGostergesiParts, &SCAyarlar::kASArkaPVarsayilanGostergesi)
      .parts("kASSecenekBTNStiliBTNTRA", kVarsayilanGostergesiParts, &SCAyarlar::kASSecenekBTNStiliGostergesi)
      .parts("kASSecenekMTNRengiBTNTRA", kVarsayilanGostergesiParts, &SCAyarlar::kASSecenekMTNRengiGostergesi)
      .parts("kASSoruMTNRengiBTNTRA", kVarsayilanGostergesiParts, &SCAyarlar::kASSoruMTNRengiGostergesi)
      .parts("kASGeriSSStiliBTNTRA", kVarsayilanGostergesiParts, &SCAyarlar::kASGeriSSStiliGostergesi)
      .parts("arkaplanNesneleri", kArkaPlanListesiParts, &SCAyarlar::arkaplanListesi)
      .parts("secenekBTNStilNesneleri", kSecenekCubuguListesiParts, &SCAyarlar::secenekBTNStilListesi)
      .parts("secenekMTNRenkNesneleri", kSecenekYazisiListesiParts, &SCAyarlar::secenekMTNRenkListesi)
      .parts("soruMTNRenkNesneleri", kSoruYazisiListesiParts, &SCAyarlar::soruMTNRenkListesi)
      .parts("geriSSNesneleri", kSayacCizgisiListesiParts, &SCAyarlar::geriSSListesi)
      .handler("BTN_MetinRenkAtamasi", &SCAyarlar::BTN_MetinRenkAtamasi)
      .handler("BTN_MetinVarsayilanAtayici", &SCAyarlar::BTN_MetinVarsayilanAtayici)
      .handler("BTN_ArkaPlanSecici", &SCAyarlar::BTN_ArkaPlanSecici)
      .handler("BTN_SecenekBTNStilSecici", &SCAyarlar::BTN_SecenekBTNStilSecici)
      .handler("BTN_GeriSSayaciSecici", &SCAyarlar::BTN_GeriSSayaciSecici)
      .handler("BTN_AyarNesnesi_BTN_Goruntule", &SCAyarlar::BTN_AyarNesnesi_BTN_Goruntule)
      .handler("BTN_ArayuzVarsayilani", &SCAyarlar::BTN_ArayuzVarsayilani)
      .handler("BTN_SecenekBTNStilVarsayilani", &SCAyarlar::BTN_SecenekBTNStilVarsayilani)
      .handler("BTN_GeriSSVarsayilanAtayici", &SCAyarlar::BTN_GeriSSVarsayilanAtayici)
      .handler("BTN_KucukAyarSlotuBTNDegerleri", &SCAyarlar::BTN_KucukAyarSlotuBTNDegerleri)
      .handler("BTN_BuyukAyarSlotlariniAc", &SCAyarlar::BTN_BuyukAyarSlotlariniAc)
      .handler("BTN_NesneSatinAl", &SCAyarlar::BTN_NesneSatinAl)
      .handler("BTN_SesDegerDegistirici", &SCAyarlar::BTN_SesDegerDegistirici);
}

}  // namespace ys::game
