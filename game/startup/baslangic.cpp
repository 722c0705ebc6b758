#include "game/startup/baslangic.h"

#include "game/ads/srnow_stream.h"
#include "game/appearance/ayarlar.h"
#include "platform/engine/engine.h"
#include "platform/files/atomic_replace.h"
#include "platform/files/files.h"

namespace ys::game {

namespace {
const std::string kOturumKaynagi = "STRansfer/SRNow/7KRBilSession";
const std::string kOturumKlasoru = "/SRNow";
const std::string kOturumDosyasi = "/SRNow/Session.zeqSes";
// Both ways that make the session folder log a failure alike.
const std::string kOturumKlasoruHatasi = "Oturum klasörü oluşturulamadı: ";
}  // namespace

void SCBaslangic::start() {
  ayarlar = getComponent<SCAyarlar>();
  stream = getComponent<SCSRNowStream>();
  AyarlariYukle();
  DosyaKontrolu();
}

void SCBaslangic::AyarlariYukle() {
  ayarlar->YarismaEkraniMuzikDegeri();
}

void SCBaslangic::DosyaKontrolu() {
  const std::string altKlasor = engine().dataFolder() + zeqRes;
  // A sub-folder that is a link would take the session file wherever it leads, out of the data
  // folder: nothing is made or written through it.
  if (const auto linked = files::refuseLinkedFolders(engine().dataFolder(), zeqRes + kOturumKlasoru);
      !linked) {
    engine().logLine("Oturum klasörü kullanılmadı: " + linked.error().message);
  } else if (!files::folderExists(altKlasor)) {
    VeriYazdirma();
  } else if (!files::fileExists(altKlasor + kOturumDosyasi)) {
    // The sub-folder alone says "not the first run", but without the session file no advert would
    // ever load again on this device. A session file that is there is never replaced.
    logIfFailed(kOturumKlasoruHatasi, files::createFolder(altKlasor + kOturumKlasoru));
    YazdirmaMET(kOturumKaynagi, kOturumDosyasi);
  }
  stream->SessVeriYukle();
}

void SCBaslangic::VeriYazdirma() {
  const std::string altKlasor = engine().dataFolder() + zeqRes;
  logIfFailed("Oyun klasörü oluşturulamadı: ", files::createFolder(altKlasor));
  logIfFailed(kOturumKlasoruHatasi, files::createFolder(altKlasor + kOturumKlasoru));
  engine().logLine("Klasörler Oluşturuldu!");
  YazdirmaMET(kOturumKaynagi, kOturumDosyasi);
}

void SCBaslangic::YazdirmaMET(const std::string& nereden, const std::string& nereye) {
  const auto kaynak = engine().resources().loadBytes(nereden);
  if (!kaynak) {
    engine().logLine("Oturum kaynağı pakette yok: " + nereden);
    return;
  }
  // Replaced whole or not at all: a session file cut short by a crash would stop the adverts for good.
  logIfFailed("Oturum dosyası yazılamadı: ",
              files::replaceAtomically(engine().dataFolder() + zeqRes + nereye, *kaynak));
}

void SCBaslangic::logIfFailed(const std::string& prefix, const files::Status& status) {
  // File errors name the path and the system's reason, never the bytes.
  if (!status) engine().logLine(prefix + status.error().message);
}

// ---- Scene fields -----------------------------------------------------------------------------------

void registerSCBaslangic(ComponentRegistry& registry) {
  ComponentType<SCBaslangic>(registry, "SCBaslangic").field("zeqRes", &SCBaslangic::zeqRes);
}

}  // namespace ys::game
