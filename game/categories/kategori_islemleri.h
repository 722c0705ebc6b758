#pragma once

#include <cstdint>
#include <string>

#include "game/categories/category_scene_parts.h"
#include "game/categories/category_table.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/scene/registry.h"

namespace ys::game {

class SCKaynaklar;
class SCKayitYoneticisi;

/// The category screen: the play counter of each way to start, the unlock flags and prices of the
/// three lockable categories, their information lines and the unlock purchase.
class SCKategoriIslemleri : public Component {
 public:
  // Public members first, then private ones; the fields keep the game's own order within each group.
  Text* karistirVeBaslatMetni = nullptr;
  Text* genelKulturMetni = nullptr;

  bool kategoriPopulerKultur = false;
  bool kategoriBilim = false;
  bool kategoriSanat = false;

  GameObject* populerKulturGO = nullptr;
  GameObject* bilimGO = nullptr;
  GameObject* sanatGO = nullptr;
  // The parts of the three panels, filled as the scene loads from category_scene_parts.h.
  KategoriPaneli populerKulturPaneli;
  KategoriPaneli bilimPaneli;
  KategoriPaneli sanatPaneli;

  // The counters as the save manager reads and writes them; nothing else happens on access.
  std::uint16_t KaristiripBaslatmaSayisi() const { return toplamKaristiripBaslatma; }
  void KaristiripBaslatmaSayisi(std::uint16_t value) { toplamKaristiripBaslatma = value; }
  std::uint16_t GenelKulturBaslatmaSayisi() const { return toplamGenelKulturBaslatma; }
  void GenelKulturBaslatmaSayisi(std::uint16_t value) { toplamGenelKulturBaslatma = value; }
  std::uint16_t PopulerKulturBaslatmaSayisi() const { return toplamPopulerKulturBaslatma; }
  void PopulerKulturBaslatmaSayisi(std::uint16_t value) { toplamPopulerKulturBaslatma = value; }
  std::uint16_t BilimBaslatmaSayisi() const { return toplamBilimBaslatma; }
  void BilimBaslatmaSayisi(std::uint16_t value) { toplamBilimBaslatma = value; }
  std::uint16_t SanatBaslatmaSayisi() const { return toplamSanatBaslatma; }
  void SanatBaslatmaSayisi(std::uint16_t value) { toplamSanatBaslatma = value; }

  void start() override;

  /// Bring a lockable panel into line with its flag and write its information line.
  void PopulerKulturStatusu();
  void BilimStatusu();
  void SanatStatusu();

  /// Write the information lines of shuffle and start and of general culture.
  void KaristirVeBaslatMetinYazdir();
  void GenelKulturMetinYazdir();

  /// Handler of the unlock buttons (2, 3, 4): buys the unlock of that category with gold.
  void BTN_KategoriAc(int kategoriID);

  /// Count one question shown in the way to start `kategoriID` (category_table.h), save the counters,
  /// refresh its line; an id no way to start has is ignored.
  void BirimRevize(int kategoriID);
  /// The same for each way to start by name.
  void BTN_BirimRevizeKaristirVeBaslat();
  void BTN_BirimRevizeGenelKultur();
  void BTN_BirimRevizePopulerKultur();
  void BTN_BirimRevizeBilim();
  void BTN_BirimRevizeSanat();

 private:
  std::uint16_t toplamKaristiripBaslatma = 0;
  std::uint16_t toplamGenelKulturBaslatma = 0;
  std::uint16_t toplamPopulerKulturBaslatma = 0;
  std::uint16_t toplamBilimBaslatma = 0;
  std::uint16_t toplamSanatBaslatma = 0;

  std::uint16_t populerKulturAc = kKategoriler[2].fiyat;
  std::uint16_t bilimKategoriAc = kKategoriler[3].fiyat;
  std::uint16_t sanatKategoriAc = kKategoriler[4].fiyat;

  SCKaynaklar* kaynaklar = nullptr;
  SCKayitYoneticisi* kayitYoneticisi = nullptr;

  void PopulerKulturMetinYazdir(std::uint8_t cID);
  void BilimMetinYazdir(std::uint8_t cID);
  void SanatMetinYazdir(std::uint8_t cID);

  /// This controller's values of one way to start, by its id.
  struct KategoriParcalari;
  static const KategoriParcalari* parcalariOf(int kategoriID);

  // Every way to start shares these routines, which take its id.
  void kategoriStatusu(int kategoriID);
  void writeLockableLine(int kategoriID, std::uint8_t cID);
  void writeOpenLine(int kategoriID);
  std::string unlockText(std::uint16_t price) const;
};

void registerSCKategoriIslemleri(ComponentRegistry& registry);

}  // namespace ys::game
