#include "game/save/oyun_tasima.h"

#include "game/save/kayit_yoneticisi.h"
#include "game/save/move_steps.h"
#include "platform/bundle/bundle.h"
#include "platform/files/atomic_replace.h"

#include <cstdio>

namespace ys::game {

namespace {

constexpr const char* kFileName = "yedisoru-oyun.ystasi";
// The code in groups, so that a long code wraps on screen and is easy to read out and type; blanks are
// skipped when a code is read back.
constexpr std::size_t kCodeGroup = 8;

std::string grouped(const std::string& code) {
  std::string out;
  for (std::size_t i = 0; i < code.size(); i += kCodeGroup) {
    if (i > 0) out += ' ';
    out += code.substr(i, kCodeGroup);
  }
  return out;
}

}  // namespace

void SCOyunTasima::start() {
  kayitYoneticisi = getComponent<SCKayitYoneticisi>();
}

void SCOyunTasima::update(float) {
  const std::string dropped = engine().takeDroppedFile();
  if (dropped.empty()) return;
  showScreen();
  offer(dropped);
}

void SCOyunTasima::BTN_TasimaEkraniniAc() {
  if (services_.openPageMovePanel) {
    services_.openPageMovePanel();
    return;
  }
  showScreen();
  durumMetni->text = "Başka cihazdan gelen bir oyun dosyasını almak için onu bu pencereye bırakın.";
}

void SCOyunTasima::showScreen() {
  ayarlarGO->setActive(false);
  tasimaEkraniGO->setActive(true);
  onayGO->setActive(false);
  refresh();
}

void SCOyunTasima::refresh() {
  const auto bytes = exportGame(engine().dataFolder());
  const std::string code = bytes ? bundle::toText(bytes.value()) : std::string();
  kodMetni->text = bytes ? grouped(code) : bytes.error().message;
  const bool qr = bytes && showQr(code);
  qrGO->setActive(qr);
  kodGO->setActive(!qr);
  kodQrDegistirGO->setActive(qr);
  geriAlBTN->interactable = canUndoImport(engine().dataFolder());
}

bool SCOyunTasima::showQr(const std::string& code) {
  const std::string& folder = engine().resources().runtimeDir();
  if (services_.browserAddress.empty() || !services_.qrPicture || folder.empty()) return false;
  const auto png = services_.qrPicture(browserLink(services_.browserAddress, code));
  if (png.empty()) return false;
  const std::string name = "TasimaQR" + std::to_string(++qrSayisi);
  if (auto written = files::replaceAtomically(folder + "/" + name + ".png", png); !written) {
    engine().logLine("taşıma: " + written.error().message);
    return false;
  }
  if (qrSayisi > 1) std::remove((folder + "/TasimaQR" + std::to_string(qrSayisi - 1) + ".png").c_str());
  qrResmi->sprite = Sprite{name};
  return true;
}

void SCOyunTasima::BTN_KodQrDegistir() {
  const bool qrShown = qrGO->activeSelf();
  qrGO->setActive(!qrShown);
  kodGO->setActive(qrShown);
}

void SCOyunTasima::BTN_DosyayaKaydet() {
  const auto bytes = exportGame(engine().dataFolder());
  if (!bytes) {
    durumMetni->text = bytes.error().message;
    return;
  }
  const std::string path = services_.moveFileFolder + "/" + kFileName;
  if (auto written = files::replaceAtomically(path, bytes.value()); !written) {
    durumMetni->text = "Dosya yazılamadı: " + written.error().message;
    engine().logLine("taşıma: " + written.error().message);
    return;
  }
  durumMetni->text = "Oyun kaydedildi: " + path;
}

void SCOyunTasima::offer(const std::string& path) {
  gelenPaket.clear();
  const auto bytes = bundle::readBundleFile(path);
  if (!bytes) {
    durumMetni->text = bytes.error().message;
    return;
  }
  const auto preview = previewImport(engine().dataFolder(), bytes.value());
  if (!preview) {
    durumMetni->text = preview.error().message;
    return;
  }
  gelenPaket = bytes.value();
  onayMetni->text = "Bu cihazdaki oyun:\n" + describe(preview.value().here) + "\n\nGelen oyun:\n" +
                    describe(preview.value().incoming) +
                    "\n\nGelen oyunu alırsanız bu cihazdaki oyun bir kenara alınır ve geri alınabilir.";
  onayGO->setActive(true);
}

void SCOyunTasima::BTN_GeleniAl() {
  onayGO->setActive(false);
  if (gelenPaket.empty()) return;
  afterReplace(importGame(engine().dataFolder(), gelenPaket));
  gelenPaket.clear();
}

void SCOyunTasima::BTN_BuOyunuKoru() {
  gelenPaket.clear();
  onayGO->setActive(false);
  durumMetni->text = "Bu cihazdaki oyun olduğu gibi kaldı.";
}

void SCOyunTasima::BTN_GeriAl() {
  afterReplace(undoImport(engine().dataFolder()));
}

void SCOyunTasima::afterReplace(const Result<std::string>& line) {
  if (!line) {
    durumMetni->text = line.error().message;
    return;
  }
  // The controllers still hold the game they loaded at start: they take the new files now.
  kayitYoneticisi->reloadAll();
  engine().logLine(line.value());
  durumMetni->text = line.value();
  refresh();
}

// ---- Scene fields and handlers ----------------------------------------------------------------------

void registerSCOyunTasima(ComponentRegistry& registry, const GameServices& services) {
  ComponentType<SCOyunTasima>(registry, "SCOyunTasima",
                              [&services] { return std::make_unique<SCOyunTasima>(services); })
      .field("ayarlarGO", &SCOyunTasima::ayarlarGO)
      .field("tasimaEkraniGO", &SCOyunTasima::tasimaEkraniGO)
      .field("durumMetni", &SCOyunTasima::durumMetni)
      .field("kodGO", &SCOyunTasima::kodGO)
      .field("kodMetni", &SCOyunTasima::kodMetni)
      .field("qrGO", &SCOyunTasima::qrGO)
      .field("qrResmi", &SCOyunTasima::qrResmi)
      .field("kodQrDegistirGO", &SCOyunTasima::kodQrDegistirGO)
      .field("onayGO", &SCOyunTasima::onayGO)
      .field("onayMetni", &SCOyunTasima::onayMetni)
      .field("geriAlBTN", &SCOyunTasima::geriAlBTN)
      .handler("BTN_TasimaEkraniniAc", &SCOyunTasima::BTN_TasimaEkraniniAc)
      .handler("BTN_DosyayaKaydet", &SCOyunTasima::BTN_DosyayaKaydet)
      .handler("BTN_GeleniAl", &SCOyunTasima::BTN_GeleniAl)
      .handler("BTN_BuOyunuKoru", &SCOyunTasima::BTN_BuOyunuKoru)
      .handler("BTN_GeriAl", &SCOyunTasima::BTN_GeriAl)
      .handler("BTN_KodQrDegistir", &SCOyunTasima::BTN_KodQrDegistir);
}

}  // namespace ys::game
