#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "game/save/save_records.h"
#include "platform/engine/component.h"
#include "platform/files/files.h"
#include "platform/scene/registry.h"

namespace ys::game {

class SCAyarlar;
class SCKategoriIslemleri;
class SCKaynaklar;

/// The save manager: when the scene starts it loads the six save records, or the first-launch values
/// where a file is missing, into the wallet, the category controller and the appearance controller, and
/// has each show what it got; from then on it writes a record whole, at once, whenever a controller
/// changes one of its values. A file that was read whole but holds no valid record is kept aside and
/// its record starts afresh. A file that is there but that the system would not read (an I/O error, a
/// permission) is left where it is: its record plays with the first-launch values and is not written
/// in this run, so the next launch reads the file. A write that fails is logged, and the next write of
/// that record tries again.
class SCKayitYoneticisi : public Component {
 public:
  // Public members first, then private ones; the fields keep the game's own order within each group.
  /// The calls the loads read the save files through; tests hand in failing ones before start().
  void useReadCalls(const files::ReadCalls& calls) { readCalls_ = &calls; }
  const files::ReadCalls& readCalls() const { return *readCalls_; }

  /// Finds its three companions and loads every record. The appearance controller must have started
  /// first: the routines that show the looks and the sound write through its own reference to this.
  void start() override;

  /// Writes the record of save id kayitID (1 to 6) to its file at once; any other id is ignored.
  void VeriYaz(std::uint8_t kayitID);

  /// Loads every record again, as at start, once a game brought from another device has replaced the
  /// files: the controllers then play and show that game.
  void reloadAll() { BaslangicVeriYukleyicisisi(); }

 private:
  std::string kaynakVerisiKayitYolu = KaynakKYon::fileName;
  std::string kategoriBaslatmaSayisiKayitYolu = KategoriBSayisiKYon::fileName;
  std::string arayuzVerisiKayitYolu = ArayuzAyarlariKYon::fileName;
  std::string kategoriStatusuKayitYolu = KategoriStatuKYon::fileName;
  std::string sesVerisiKayitYolu = SesKYon::fileName;
  std::string ayarNesneleriVerisiKayitYolu = AyarNesneleriKYon::fileName;
  SCKaynaklar* kaynaklar = nullptr;
  SCKategoriIslemleri* kategoriler = nullptr;
  SCAyarlar* ayarlar = nullptr;
  const files::ReadCalls* readCalls_ = &files::readCalls();
  // By save id (index 0 unused): records whose file could not be read at start, whose writes are held
  // back so as not to replace a good file with first-launch values; and whether that was logged.
  std::array<bool, 7> heldBack_{};
  std::array<bool, 7> heldBackLogged_{};

  /// One row of the table of the six records: what a save id names.
  struct RecordSlot;
  /// The six records in the order of their save ids: the one place that ties an id to its file name,
  /// its record class, its controller, its first-launch values and its loader.
  static const std::array<RecordSlot, 6>& records();
  /// The row of kayitID, or none for an id outside 1 to 6.
  static const RecordSlot* slotOf(std::uint8_t kayitID);

  /// Fills a fresh record of kayitID from the controllers and replaces the file dosyaYolu with it.
  void VeriYaz(std::uint8_t kayitID, const std::string& dosyaYolu);
  /// Copies the record of kayitID in the file dosyaYolu into the controllers. False when the file
  /// cannot be read: it is then kept aside, or left in place with the record's writes held back, and
  /// the controllers are left as they were.
  bool VeriOku(std::uint8_t kayitID, const std::string& dosyaYolu);
  /// The six loaders in the order of their save ids, each to its end before the next.
  void BaslangicVeriYukleyicisisi();
  void KaynakVerileriniYukle();
  void KategoriBaslamaSayilariniYukle();
  void ArayuzAyarlariniYukle();
  void KategoriStatuleriniYukle();
  void SesAyarlariniYukle();
  void ArayuzNesneleriniYukle();

  /// The stored record of kayitID into its controller, or its first-launch values where there is none.
  void loadOrSetDefaults(std::uint8_t kayitID);
  /// The path of a save file: the data folder followed directly by the file name.
  std::string pathOf(const std::string& dosyaYolu) const;
  /// Whether a loader got its stored record: something lies at the path and reads as that record.
  bool loadedFromFile(std::uint8_t kayitID, const std::string& dosyaYolu);
};

void registerSCKayitYoneticisi(ComponentRegistry& registry);

}  // namespace ys::game
