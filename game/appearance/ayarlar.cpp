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
      // The background holder, and the widgets of whole objects the looks are written to.
      .needs("kanvas", {"#1/#0"}, {Widget::Image})
      .needs("sayacLineTRA", {""}, {Widget::Image})
      .needs("secenekBTNStiliDenemeBTN", {""}, {Widget::Image})
      .needs("soruMetniTRA", {""}, {Widget::Text})
      // One of the two quiz musics is switched on at start.
      .needs("yarismaMuzikDegeriTRA", {"#0", "#1"})
      // Every option's bar takes the style and its text the colour.
      .needsUnderEveryChild("seceneklerTRA", {"#0"}, {Widget::Image})
      .needsUnderEveryChild("seceneklerTRA", {"#0/#0"}, {Widget::Text})
      // Each default indicator shows child 0 at the default and child 1 otherwise.
      .needs("ayarVarsayilanBTNTRA", {"#0", "#1"})
      .needs("secenekBTNStiliBTNTRA", {"#0", "#1"})
      .needs("secenekMTNRengiBTNTRA", {"#0", "#1"})
      .needs("soruMTNRengiBTNTRA", {"#0", "#1"})
      .needs("geriSSStiliBTNTRA", {"#0", "#1"})
      .needs("kASArkaPVarsayilanBTNTRA", {"#0", "#1"})
      .needs("kASSecenekBTNStiliBTNTRA", {"#0", "#1"})
      .needs("kASSecenekMTNRengiBTNTRA", {"#0", "#1"})
      .needs("kASSoruMTNRengiBTNTRA", {"#0", "#1"})
      .needs("kASGeriSSStiliBTNTRA", {"#0", "#1"})
      // The entry of a look for sale sits at child id - 1 of its list, with its lock elements.
      .needs("arkaplanNesneleri", {"#1/#4", "#2/#4", "#3/#4", "#4/#4"})
      .needs("secenekBTNStilNesneleri",
             {"#1/#3", "#1/#4", "#2/#3", "#2/#4", "#3/#3", "#3/#4", "#4/#3", "#4/#4"})
      .needs("secenekMTNRenkNesneleri",
             {"#0/#3", "#0/#4", "#1/#3", "#1/#4", "#2/#3", "#2/#4", "#3/#3", "#3/#4", "#4/#3", "#4/#4",
              "#5/#3", "#5/#4", "#6/#3", "#6/#4", "#7/#3", "#7/#4"})
      .needs("soruMTNRenkNesneleri", {"#1/#3", "#1/#4", "#2/#3", "#2/#4", "#3/#3", "#3/#4", "#4/#3", "#4/#4",
                                      "#5/#3", "#5/#4", "#6/#3", "#6/#4", "#7/#3", "#7/#4", "#8/#3", "#8/#4"})
      .needs("geriSSNesneleri", {"#1/#4", "#2/#4", "#3/#4", "#4/#4"})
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
