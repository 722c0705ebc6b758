#pragma once

#include <cstdint>

#include "game/appearance/settings_scene_parts.h"
#include "game/save/owned_items.h"
#include "platform/engine/color.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/scene/registry.h"

namespace ys::game {

class SCKayitYoneticisi;
class SCKaynaklar;
class SCRenkler;

/// The appearance controller: the player's current looks, text colours, sound switches and owned
/// shop items, and its references to the widgets that show them. Its constructor sets nothing; the
/// save manager fills every stored field when the scene starts.
class SCAyarlar : public Component {
 public:
  // Public fields, public operations, then private fields and private operations; the fields keep the
  // game's own order within each group, and the operations stay together by concern.
  std::uint8_t arkaPlanID = 0;
  std::uint8_t secenekBTNStilID = 0;
  std::uint8_t secenekMTNRenkID = 0;
  std::uint8_t soruMTNRenkID = 0;
  std::uint8_t sayacLineID = 0;
  bool sesAK = false;
  bool muzikAK = false;
  // Owned shop items, named by item id: group times 100 plus look id.
#define YS_OWNED_ITEM_FLAG(id) bool nesne##id = false;
  YS_OWNED_ITEMS(YS_OWNED_ITEM_FLAG)
#undef YS_OWNED_ITEM_FLAG

  GameObject* kanvas = nullptr;
  GameObject* yarismaMuzikDegeriTRA = nullptr;
  GameObject* sesAktBTN = nullptr;
  GameObject* sesPasBTN = nullptr;
  GameObject* sayacLineTRA = nullptr;
  GameObject* kucukAyarSlotlari = nullptr;
  GameObject* buyukAyarSlotlari = nullptr;
  GameObject* secenekBTNStiliDenemeBTN = nullptr;
  Text* secenekMetinTXT = nullptr;
  Text* soruMetinTXT = nullptr;
  GameObject* seceneklerTRA = nullptr;
  GameObject* soruMetniTRA = nullptr;
  GameObject* ayarVarsayilanBTNTRA = nullptr;
  GameObject* secenekBTNStiliBTNTRA = nullptr;
  GameObject* secenekMTNRengiBTNTRA = nullptr;
  GameObject* soruMTNRengiBTNTRA = nullptr;
  GameObject* geriSSStiliBTNTRA = nullptr;
  GameObject* kASArkaPVarsayilanBTNTRA = nullptr;
  GameObject* kASSecenekBTNStiliBTNTRA = nullptr;
  GameObject* kASSecenekMTNRengiBTNTRA = nullptr;
  GameObject* kASSoruMTNRengiBTNTRA = nullptr;
  GameObject* kASGeriSSStiliBTNTRA = nullptr;
  GameObject* arkaplanNesneleri = nullptr;
  GameObject* secenekBTNStilNesneleri = nullptr;
  GameObject* secenekMTNRenkNesneleri = nullptr;
  GameObject* soruMTNRenkNesneleri = nullptr;
  GameObject* geriSSNesneleri = nullptr;
  Color secenekTXTRengi;
  Color soruTXTRengi;

  // The parts reached by child position, filled as the scene loads, from the tables of
  // settings_scene_parts.h; each is named after the field it lies under.
  ArkaPlanTutucu arkaPlanTutucu;      // kanvas
  YarismaMuzikleri yarismaMuzikleri;  // yarismaMuzikDegeriTRA
  AyarSayfalari ayarSayfalari;        // buyukAyarSlotlari
  VarsayilanGostergesi ayarVarsayilanGostergesi;
  VarsayilanGostergesi secenekBTNStiliGostergesi;
  VarsayilanGostergesi secenekMTNRengiGostergesi;
  VarsayilanGostergesi soruMTNRengiGostergesi;
  VarsayilanGostergesi geriSSStiliGostergesi;
  VarsayilanGostergesi kASArkaPVarsayilanGostergesi;
  VarsayilanGostergesi kASSecenekBTNStiliGostergesi;
  VarsayilanGostergesi kASSecenekMTNRengiGostergesi;
  VarsayilanGostergesi kASSoruMTNRengiGostergesi;
  VarsayilanGostergesi kASGeriSSStiliGostergesi;
  NesneListesi arkaplanListesi;
  NesneListesi secenekBTNStilListesi;
  NesneListesi secenekMTNRenkListesi;
  NesneListesi soruMTNRenkListesi;
  NesneListesi geriSSListesi;

  /// Finds the save manager, the wallet and the palette, and nothing more: the save manager's load,
  /// which starts after this component, already writes through them.
  void start() override;

  // ---- Text colours (ayarlar_renkler.cpp) --------------------------------------------------------
  /// A colour button of the option-text page (301 to 309) or of the question-text page (401 to 409).
  void BTN_MetinRenkAtamasi(int secID);
  /// The reset of the option-text page (3) or of the question-text page (4); saves even at the default.
  void BTN_MetinVarsayilanAtayici(int T);
  /// Gives the quiz screen the stored colour of its option texts (1) or question text (2); no save.
  void BaslangicMetinRenkAtamasi(std::uint8_t T);

  // ---- Looks and settings pages (ayarlar_gorunum.cpp) ----------------------------------------------
  /// Shows the background holder with the sprite of arkaPlanID.
  void ArkaPlanYukle();
  /// Gives the quiz screen's countdown line the sprite of sayacLineID.
  void GeriSayimSayaciYukle();
  /// Applies the stored option-bar style through its selector, which also saves.
  void SecenekBTNStilYukle();
  void BTN_ArkaPlanSecici(int aPID);
  void BTN_SecenekBTNStilSecici(int nesneID);
  void BTN_GeriSSayaciSecici(int geriSSID);
  /// Shows the chosen option-bar style on the preview of page 2.
  void BTN_AyarNesnesi_BTN_Goruntule();
  void BTN_ArayuzVarsayilani();
  void BTN_SecenekBTNStilVarsayilani();
  void BTN_GeriSSVarsayilanAtayici();
  /// Sets the small panel's five indicators from the current selections; no save.
  void BTN_KucukAyarSlotuBTNDegerleri();
  /// Opens page slotID of the large panel, unlocks what is owned and refreshes that page.
  void BTN_BuyukAyarSlotlariniAc(int slotID);

  // ---- Item shop (ayarlar_magaza.cpp) ------------------------------------------------------------
  /// A buy control: charges the item's price if the gold covers it, else shows what it costs.
  void BTN_NesneSatinAl(int nesneID);
  /// Hides the lock elements of every owned item; nothing ever shows them again.
  void AyarNesneleriniAktifEt();

  // ---- Sound (ayarlar_ses.cpp) ---------------------------------------------------------------------
  /// Applies sesAK to the global audio pause and the two sound buttons, saves and logs it.
  void SesAyarlari();
  void BTN_SesDegerDegistirici(bool sesDeg);
  /// Shows one of the quiz screen's two music objects, picked at random.
  void YarismaEkraniMuzikDegeri();

 private:
  SCKayitYoneticisi* kayitYoneticisiSC = nullptr;
  SCKaynaklar* kaynaklarSC = nullptr;
  SCRenkler* renklerSC = nullptr;

  // Text colours
  void MetinRenkSecimi(std::uint8_t degerTuru, std::uint8_t degerID, Color renk);
  void IcBuyukAyarMetinRenkAtamasi(int T);
  void BaslangicAltRenkAtamasi(std::uint8_t TT, Color renk);

  // Item shop
  void ArkaPlanNesneAktifEt(int actvID);
  void SecenekBTNStilNesneAktifEt(int actvID);
  void SecenekMTNRenkNesneAktifEt(int actvID);
  void SoruMTNRenkNesneAktifEt(int actvID);
  void GeriSSNesneAktifEt(int actvID);
  /// The unlock routine of the item's group, on the entry of its look id.
  void unlockEntryOf(int nesneID);
};

void registerSCAyarlar(ComponentRegistry& registry);

}  // namespace ys::game
