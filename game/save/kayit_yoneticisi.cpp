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
void writeRecordOf(Engine& engine, std::uint8_t kayitID, const std::string& path,
                   const Controller& controller) {
  Record record;
  fillRecord(record, controller);
  if (const auto status = writeRecordFile(path, record); !status)
    engine.logLine("save id " + std::to_string(kayitID) + " not written: " + status.error().message);
}

// Only a regular file is opened: a folder at the path would fail later, a pipe would block the start.
template <class Record>
nrbf::Result<Record> readSaveFile(const std::string& path) {
  if (!files::fileExists(path)) return nrbf::Error{"'" + path + "' is not a file"};
  return readRecordFile<Record>(path);
}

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

template <class Record, class Controller>
bool readRecordInto(Engine& engine, const std::string& path, Controller& controller) {
  const auto record = readSaveFile<Record>(path);
  if (!record) {
    keepUnreadableFileAside(engine, path, record.error().message);
    return false;
  }
  copyRecord(record.value(), controller);
  return true;
}

}  // namespace

void SCKayitYoneticisi::start() {
  kaynaklar = getComponent<SCKaynaklar>();
  kategoriler = getComponent<SCKategoriIslemleri>();
  ayarlar = getComponent<SCAyarlar>();
  // A crash in the middle of a write leaves its temporary file beside the save (the save itself is
  // whole); clear those away before loading so they do not pile up from one launch to the next.
  for (const std::string* name :
       {&kaynakVerisiKayitYolu, &kategoriBaslatmaSayisiKayitYolu, &arayuzVerisiKayitYolu,
        &kategoriStatusuKayitYolu, &sesVerisiKayitYolu, &ayarNesneleriVerisiKayitYolu})
    files::removeStaleTemporaries(recordFilePath(engine().dataFolder(), name->c_str()));
  BaslangicVeriYukleyicisisi();
}

void SCKayitYoneticisi::VeriYaz(std::uint8_t kayitID) {
  switch (kayitID) {
    case KaynakKYon::saveId:
      VeriYaz(kayitID, kaynakVerisiKayitYolu);
      break;
    case KategoriBSayisiKYon::saveId:
      VeriYaz(kayitID, kategoriBaslatmaSayisiKayitYolu);
      break;
    case ArayuzAyarlariKYon::saveId:
      VeriYaz(kayitID, arayuzVerisiKayitYolu);
      break;
    case KategoriStatuKYon::saveId:
      VeriYaz(kayitID, kategoriStatusuKayitYolu);
      break;
    case SesKYon::saveId:
      VeriYaz(kayitID, sesVerisiKayitYolu);
      break;
    case AyarNesneleriKYon::saveId:
      VeriYaz(kayitID, ayarNesneleriVerisiKayitYolu);
      break;
    default:
      break;  // no record has that id
  }
}

void SCKayitYoneticisi::VeriYaz(std::uint8_t kayitID, const std::string& dosyaYolu) {
  const std::string path = pathOf(dosyaYolu);
  switch (kayitID) {
    case KaynakKYon::saveId:
      writeRecordOf<KaynakKYon>(engine(), kayitID, path, *kaynaklar);
      break;
    case KategoriBSayisiKYon::saveId:
      writeRecordOf<KategoriBSayisiKYon>(engine(), kayitID, path, *kategoriler);
      break;
    case ArayuzAyarlariKYon::saveId:
      writeRecordOf<ArayuzAyarlariKYon>(engine(), kayitID, path, *ayarlar);
      break;
    case KategoriStatuKYon::saveId:
      writeRecordOf<KategoriStatuKYon>(engine(), kayitID, path, *kategoriler);
      break;
    case SesKYon::saveId:
      writeRecordOf<SesKYon>(engine(), kayitID, path, *ayarlar);
      break;
    case AyarNesneleriKYon::saveId:
      writeRecordOf<AyarNesneleriKYon>(engine(), kayitID, path, *ayarlar);
      break;
    default:
      break;
  }
}

bool SCKayitYoneticisi::VeriOku(std::uint8_t kayitID, const std::string& dosyaYolu) {
  const std::string path = pathOf(dosyaYolu);
  switch (kayitID) {
    case KaynakKYon::saveId:
      return readRecordInto<KaynakKYon>(engine(), path, *kaynaklar);
    case KategoriBSayisiKYon::saveId:
      return readRecordInto<KategoriBSayisiKYon>(engine(), path, *kategoriler);
    case ArayuzAyarlariKYon::saveId:
      return readRecordInto<ArayuzAyarlariKYon>(engine(), path, *ayarlar);
    case KategoriStatuKYon::saveId:
      return readRecordInto<KategoriStatuKYon>(engine(), path, *kategoriler);
    case SesKYon::saveId:
      return readRecordInto<SesKYon>(engine(), path, *ayarlar);
    case AyarNesneleriKYon::saveId:
      return readRecordInto<AyarNesneleriKYon>(engine(), path, *ayarlar);
    default:
      return false;
  }
}

void SCKayitYoneticisi::BaslangicVeriYukleyicisisi() {
  KaynakVerileriniYukle();
  KategoriBaslamaSayilariniYukle();
  ArayuzAyarlariniYukle();
  KategoriStatuleriniYukle();
  SesAyarlariniYukle();
  ArayuzNesneleriniYukle();
}

void SCKayitYoneticisi::KaynakVerileriniYukle() {
  if (!loadedFromFile(KaynakKYon::saveId, kaynakVerisiKayitYolu)) {
    kaynaklar->AltinPROP(0);
    kaynaklar->ElmasPROP(0);
  }
  kaynaklar->AltinAta();
  kaynaklar->ElmasAta();
}

void SCKayitYoneticisi::KategoriBaslamaSayilariniYukle() {
  if (!loadedFromFile(KategoriBSayisiKYon::saveId, kategoriBaslatmaSayisiKayitYolu)) {
    kategoriler->KaristiripBaslatmaSayisi(0);
    kategoriler->GenelKulturBaslatmaSayisi(0);
    kategoriler->PopulerKulturBaslatmaSayisi(0);
    kategoriler->BilimBaslatmaSayisi(0);
    kategoriler->SanatBaslatmaSayisi(0);
  }
  kategoriler->KaristirVeBaslatMetinYazdir();
  kategoriler->GenelKulturMetinYazdir();
  kategoriler->PopulerKulturStatusu();
  kategoriler->BilimStatusu();
  kategoriler->SanatStatusu();
}

void SCKayitYoneticisi::ArayuzAyarlariniYukle() {
  if (!loadedFromFile(ArayuzAyarlariKYon::saveId, arayuzVerisiKayitYolu)) {
    ayarlar->arkaPlanID = 1;
    ayarlar->secenekBTNStilID = 1;
    ayarlar->secenekMTNRenkID = 9;
    ayarlar->soruMTNRenkID = 1;
    ayarlar->sayacLineID = 1;
  }
  // The two text colours are applied later, from the preloader's start button. The style is applied
  // through its selector, which writes this record back: every start rewrites it.
  ayarlar->ArkaPlanYukle();
  ayarlar->SecenekBTNStilYukle();
  ayarlar->GeriSayimSayaciYukle();
}

void SCKayitYoneticisi::KategoriStatuleriniYukle() {
  if (!loadedFromFile(KategoriStatuKYon::saveId, kategoriStatusuKayitYolu)) {
    kategoriler->kategoriPopulerKultur = false;
    kategoriler->kategoriBilim = false;
    kategoriler->kategoriSanat = false;
  }
  kategoriler->PopulerKulturStatusu();
  kategoriler->BilimStatusu();
  kategoriler->SanatStatusu();
}

void SCKayitYoneticisi::SesAyarlariniYukle() {
  if (!loadedFromFile(SesKYon::saveId, sesVerisiKayitYolu)) {
    ayarlar->sesAK = true;
    ayarlar->muzikAK = true;
  }
  ayarlar->SesAyarlari();  // also writes this record back, at every start
}

void SCKayitYoneticisi::ArayuzNesneleriniYukle() {
  if (!loadedFromFile(AyarNesneleriKYon::saveId, ayarNesneleriVerisiKayitYolu)) {
    // One item of each group is owned from the start: the default look, which is also the selected one.
    AyarNesneleriKYon ilkNesneler;
    ilkNesneler.nesne101KY = true;
    ilkNesneler.nesne201KY = true;
    ilkNesneler.nesne309KY = true;
    ilkNesneler.nesne401KY = true;
    ilkNesneler.nesne501KY = true;
    copyRecord(ilkNesneler, *ayarlar);
  }
  ayarlar->AyarNesneleriniAktifEt();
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
