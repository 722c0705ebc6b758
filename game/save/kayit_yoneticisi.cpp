#include "game/save/kayit_yoneticisi.h"

#include "game/appearance/ayarlar.h"
#include "game/categories/kategori_islemleri.h"
#include "game/save/kept_aside.h"
#include "game/save/record_values.h"
#include "game/save/save_file.h"
#include "game/save/save_records.h"
#include "game/wallet/kaynaklar.h"
#include "platform/engine/engine.h"
#include "platform/files/atomic_replace.h"

namespace ys::game {

namespace {

// A failed write leaves the old file whole (the replace is atomic) and the controller keeps its new
// value, so the game goes on and the next write of the record carries it.
template <class Record, class Controller>
bool writeRecordOf(Engine& engine, const files::SystemCalls& calls, std::uint8_t kayitID,
                   const std::string& path, const Controller& controller) {
  Record record;
  fillRecord(record, controller);
  const auto status = writeRecordFile(path, record, calls);
  if (!status)
    engine.logLine("save id " + std::to_string(kayitID) + " not written: " + status.error().message);
  return status.ok();
}

// How a load of one record went.
enum class ReadOutcome { loaded, keptAside, leftInPlace };

void keepUnreadableFileAside(Engine& engine, const std::string& path, const std::string& problem) {
  const auto kept = keepAside(path);
  if (kept) {
    engine.logLine("save file '" + path + "' cannot be read, kept aside as '" + kept.value() +
                   "', first-launch values used: " + problem);
  } else {
    // Whatever stops the rename in this folder also stops the atomic replace, so the file survives.
    engine.logLine("save file '" + path + "' cannot be read nor kept aside, first-launch values used: " +
                   problem + "; " + kept.error().message);
  }
}

// Only a file read whole and found wrong is damage; one the system would not read now may be a good
// save, so it stays where it is for the next launch.
template <class Record, class Controller>
ReadOutcome readRecordInto(Engine& engine, const files::ReadCalls& calls, const std::string& path,
                           Controller& controller) {
  const auto record = readRecordFile<Record>(path, calls);
  if (record) {
    copyRecord(record.value(), controller);
    return ReadOutcome::loaded;
  }
  if (record.error().unreadableNow) {
    engine.logLine("save file '" + path + "' cannot be read now, left in place, first-launch values used: " +
                   record.error().message);
    return ReadOutcome::leftInPlace;
  }
  keepUnreadableFileAside(engine, path, record.error().message);
  return ReadOutcome::keptAside;
}

// First-launch values, one record a save id: no gold, nothing played, only general culture open, the
// first look of each kind with option text colour 9, sound and music on, and one item of each group
// owned, the one that is also selected.
constexpr KaynakKYon kIlkKaynaklar{};
constexpr KategoriBSayisiKYon kIlkBaslatmaSayilari{};
constexpr ArayuzAyarlariKYon kIlkArayuzAyarlari{.arkaPlanIDKY = 1,
                                                .secenekBTNStilIDKY = 1,
                                                .secenekMTNRenkIDKY = 9,
                                                .soruMTNRenkIDKY = 1,
                                                .sayacLineIDKY = 1};
constexpr KategoriStatuKYon kIlkKategoriStatuleri{};
constexpr SesKYon kIlkSes{.sesAK = true, .muzikAK = true};
constexpr AyarNesneleriKYon kIlkNesneler{
    .nesne101KY = true, .nesne201KY = true, .nesne309KY = true, .nesne401KY = true, .nesne501KY = true};

}  // namespace

struct SCKayitYoneticisi::RecordSlot {
  std::uint8_t kayitID;
  std::string SCKayitYoneticisi::*dosyaYolu;
  void (SCKayitYoneticisi::*loader)();
  bool (*write)(SCKayitYoneticisi& manager, const std::string& path);
  ReadOutcome (*read)(SCKayitYoneticisi& manager, const std::string& path);
  void (*setDefaults)(SCKayitYoneticisi& manager);
};

namespace {

// A row from its record class, the manager's reference to the controller that holds its values and
// its first-launch record; the file name and loader are the manager's own fields and routines.
template <class Record, auto controllerOf, const Record& defaults, class Slot>
constexpr Slot recordSlot(std::string SCKayitYoneticisi::*dosyaYolu, void (SCKayitYoneticisi::*loader)()) {
  return {Record::saveId,
          dosyaYolu,
          loader,
          [](SCKayitYoneticisi& manager, const std::string& path) {
            return writeRecordOf<Record>(manager.engine(), manager.writeCalls(), Record::saveId, path,
                                         *(manager.*controllerOf));
          },
          [](SCKayitYoneticisi& manager, const std::string& path) {
            return readRecordInto<Record>(manager.engine(), manager.readCalls(), path,
                                          *(manager.*controllerOf));
          },
          [](SCKayitYoneticisi& manager) { copyRecord(defaults, *(manager.*controllerOf)); }};
}

}  // namespace

const std::array<SCKayitYoneticisi::RecordSlot, 6>& SCKayitYoneticisi::records() {
  using M = SCKayitYoneticisi;
  static const std::array<RecordSlot, 6> table{
      recordSlot<KaynakKYon, &M::kaynaklar, kIlkKaynaklar, RecordSlot>(&M::kaynakVerisiKayitYolu,
                                                                       &M::KaynakVerileriniYukle),
      recordSlot<KategoriBSayisiKYon, &M::kategoriler, kIlkBaslatmaSayilari, RecordSlot>(
          &M::kategoriBaslatmaSayisiKayitYolu, &M::KategoriBaslamaSayilariniYukle),
      recordSlot<ArayuzAyarlariKYon, &M::ayarlar, kIlkArayuzAyarlari, RecordSlot>(&M::arayuzVerisiKayitYolu,
                                                                                  &M::ArayuzAyarlariniYukle),
      recordSlot<KategoriStatuKYon, &M::kategoriler, kIlkKategoriStatuleri, RecordSlot>(
          &M::kategoriStatusuKayitYolu, &M::KategoriStatuleriniYukle),
      recordSlot<SesKYon, &M::ayarlar, kIlkSes, RecordSlot>(&M::sesVerisiKayitYolu, &M::SesAyarlariniYukle),
      recordSlot<AyarNesneleriKYon, &M::ayarlar, kIlkNesneler, RecordSlot>(&M::ayarNesneleriVerisiKayitYolu,
                                                                           &M::ArayuzNesneleriniYukle),
  };
  return table;
}

const SCKayitYoneticisi::RecordSlot* SCKayitYoneticisi::slotOf(std::uint8_t kayitID) {
  for (const RecordSlot& slot : records())
    if (slot.kayitID == kayitID) return &slot;
  return nullptr;
}

void SCKayitYoneticisi::start() {
  kaynaklar = getComponent<SCKaynaklar>();
  kategoriler = getComponent<SCKategoriIslemleri>();
  ayarlar = getComponent<SCAyarlar>();
  // A crash in the middle of a write leaves its temporary file beside the save (the save itself is
  // whole); clear those away before loading so they do not pile up from one launch to the next.
  for (const RecordSlot& slot : records()) {
    const auto swept = files::removeStaleTemporaries(pathOf(this->*slot.dosyaYolu));
    if (!swept) {
      // The loads below report any file they cannot read; leftovers wait for a later launch.
      engine().logLine("data folder not swept of unfinished writes: " + swept.error().message);
      break;
    }
  }
  BaslangicVeriYukleyicisisi();
}

bool SCKayitYoneticisi::VeriYaz(std::uint8_t kayitID) {
  if (const RecordSlot* slot = slotOf(kayitID)) return VeriYaz(kayitID, this->*slot->dosyaYolu);
  return false;  // no record has any other id
}

bool SCKayitYoneticisi::yazilabilir(std::uint8_t kayitID) const {
  return slotOf(kayitID) != nullptr && !heldBack_[kayitID];
}

bool SCKayitYoneticisi::VeriYaz(std::uint8_t kayitID, const std::string& dosyaYolu) {
  const RecordSlot* slot = slotOf(kayitID);
  if (slot == nullptr) return false;
  if (heldBack_[kayitID]) {
    if (!heldBackLogged_[kayitID])
      engine().logLine("save id " + std::to_string(kayitID) + " not written in this run: its file '" +
                       pathOf(dosyaYolu) + "' could not be read at start and is kept as it is");
    heldBackLogged_[kayitID] = true;
    return false;
  }
  return slot->write(*this, pathOf(dosyaYolu));
}

bool SCKayitYoneticisi::VeriOku(std::uint8_t kayitID, const std::string& dosyaYolu) {
  const RecordSlot* slot = slotOf(kayitID);
  if (slot == nullptr) return false;
  const ReadOutcome outcome = slot->read(*this, pathOf(dosyaYolu));
  if (outcome == ReadOutcome::leftInPlace) heldBack_[kayitID] = true;
  return outcome == ReadOutcome::loaded;
}

void SCKayitYoneticisi::BaslangicVeriYukleyicisisi() {
  for (const RecordSlot& slot : records()) (this->*slot.loader)();
}

// Each loader ends with the display routines of its record, in the order the game shows them.

void SCKayitYoneticisi::KaynakVerileriniYukle() {
  loadOrSetDefaults(KaynakKYon::saveId);
  kaynaklar->AltinAta();
  kaynaklar->ElmasAta();
}

void SCKayitYoneticisi::KategoriBaslamaSayilariniYukle() {
  loadOrSetDefaults(KategoriBSayisiKYon::saveId);
  kategoriler->KaristirVeBaslatMetinYazdir();
  kategoriler->GenelKulturMetinYazdir();
  kategoriler->PopulerKulturStatusu();
  kategoriler->BilimStatusu();
  kategoriler->SanatStatusu();
}

void SCKayitYoneticisi::ArayuzAyarlariniYukle() {
  loadOrSetDefaults(ArayuzAyarlariKYon::saveId);
  // The two text colours are applied later, from the preloader's start button. The style is applied
  // through its selector, which writes this record back: every start rewrites it.
  ayarlar->ArkaPlanYukle();
  ayarlar->SecenekBTNStilYukle();
  ayarlar->GeriSayimSayaciYukle();
}

void SCKayitYoneticisi::KategoriStatuleriniYukle() {
  loadOrSetDefaults(KategoriStatuKYon::saveId);
  kategoriler->PopulerKulturStatusu();
  kategoriler->BilimStatusu();
  kategoriler->SanatStatusu();
}

void SCKayitYoneticisi::SesAyarlariniYukle() {
  loadOrSetDefaults(SesKYon::saveId);
  ayarlar->SesAyarlari();  // also writes this record back, at every start
}

void SCKayitYoneticisi::ArayuzNesneleriniYukle() {
  loadOrSetDefaults(AyarNesneleriKYon::saveId);
  ayarlar->AyarNesneleriniAktifEt();
}

void SCKayitYoneticisi::loadOrSetDefaults(std::uint8_t kayitID) {
  const RecordSlot* slot = slotOf(kayitID);
  if (!loadedFromFile(kayitID, this->*slot->dosyaYolu)) slot->setDefaults(*this);
}

std::string SCKayitYoneticisi::pathOf(const std::string& dosyaYolu) const {
  return recordFilePath(engine().dataFolder(), dosyaYolu.c_str());
}

bool SCKayitYoneticisi::loadedFromFile(std::uint8_t kayitID, const std::string& dosyaYolu) {
  // Anything at the path counts as there: a folder or a broken link in its place is a damaged save,
  // kept aside like a broken file, so the record's later writes can land.
  return somethingAt(pathOf(dosyaYolu)) && VeriOku(kayitID, dosyaYolu);
}

// ---- Scene fields ---------------------------------------------------------------------------------

void registerSCKayitYoneticisi(ComponentRegistry& registry) {
  // No scene fields and no handlers: its companions are found on its own object.
  ComponentType<SCKayitYoneticisi>(registry, "SCKayitYoneticisi");
}

}  // namespace ys::game
