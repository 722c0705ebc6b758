// The contest controller, first half: the start of a contest and of each question, the choice of the
// question, and the countdown. The answer check and the result pop-ups are in yarisma_cevap.cpp.
#include "game/contest/yarisma_islemleri.h"

#include <algorithm>
#include <string>

#include "game/appearance/ayarlar.h"
#include "game/categories/kategori_islemleri.h"
#include "game/contest/countdown_warning.h"
#include "game/contest/right_option_log.h"
#include "game/contest/soru_bankasi.h"
#include "game/contest/untimed_play.h"
#include "game/save/kayit_yoneticisi.h"
#include "game/stats/stats_controller.h"
#include "game/wallet/kaynaklar.h"
#include "platform/engine/engine.h"
#include "platform/engine/text_format.h"

namespace ys::game {

namespace {

// The seen list never holds more than this many pool A ids, so at least 24 are always free to draw.
constexpr std::size_t kSeenListLimit = 48;
// What the seconds show in an untimed contest, where no time runs out.
constexpr const char* kUntimedSecondsText = "SÜRESİZ";

}  // namespace

void SCYarismaIslemleri::start() {
  sorular = getComponent<SCSorular>();
  kategoriler = getComponent<SCKategoriIslemleri>();
  ayarlar = getComponent<SCAyarlar>();
  kaynaklar = getComponent<SCKaynaklar>();
  kayitYoneticisi = getComponent<SCKayitYoneticisi>();
  untimedPlay = getComponent<UntimedPlay>();
  recorder = getComponent<StatsController>();
}

// ---- Start of a contest or of its next question ------------------------------------------------------

void SCYarismaIslemleri::YarismaBaslatmaIslemleri(int kategoriID) {
  soruTuru = kategoriID;
  // The warning colours are the last seconds' alone: each question starts in the screen's own.
  endCountdownWarning();
  const std::string level = formatDecimal(soruSeviyesi);
  rozetler.seviye->sprite = engine().resources().loadSprite("PreloaderSeviye/" + level);
  rozetler.altin->sprite = engine().resources().loadSprite("AltinBirimleri/" + level);
  kategorilerGO->setActive(false);
  yarismaArayuzuGO->setActive(true);
  // A contest starts at level 1, from the category screen; the setting holds for all its questions.
  if (soruSeviyesi == 1) untimedContest = untimedPlay->untimed();
  // One countdown serves the whole contest: the remaining time and the line are left as they are. An
  // untimed contest never starts it, so the line stays full and the seconds say there is no limit.
  yarismaBasladi = !untimedContest;
  if (untimedContest) geriSayimSuresiMetni->text = kUntimedSecondsText;
  if (recorder != nullptr) recorder->questionShown(static_cast<std::uint8_t>(soruTuru), soruSeviyesi);
  SoruTuruSec(soruTuru);
}

// ---- Category dispatch ----------------------------------------------------------------------------------

void SCYarismaIslemleri::SoruTuruSec(int mSTuru) {
  if (mSTuru >= 1 && mSTuru <= 4) askedCategory = static_cast<std::uint8_t>(mSTuru);
  if (mSTuru == kKaristirVeBaslatID) {
    // soruTuru still holds 0, so the inner dispatch counts nothing in the drawn category.
    SoruTuruSec(engine().random().range(1, static_cast<int>(kKategoriler.size())));
    kategoriler->BTN_BirimRevizeKaristirVeBaslat();
    return;
  }
  const KategoriTanimi* kategori = kategoriTanimi(mSTuru);
  if (kategori == nullptr || !kategori->liste) return;
  SoruIDSec();
  YarismaBaslat(sorular->sorulariOf(*kategori->liste));
  if (soruTuru != 0) kategoriler->BirimRevize(mSTuru);
  kategoriTagMetni->text = kategori->etiket;
}

// ---- Question id choice ---------------------------------------------------------------------------------

void SCYarismaIslemleri::SoruIDSec() {
  if (soruSeviyesi >= 1 && soruSeviyesi <= 4) {
    secilenSoruID = engine().random().range(minASoruID, maxASoruID);
    // Emptying comes before the repeat test: after 48 ids the next draw starts a new list.
    if (gorunSoruIDleriK01GenKultur.size() >= kSeenListLimit) gorunSoruIDleriK01GenKultur.clear();
    auto seen = [this] {
      return std::find(gorunSoruIDleriK01GenKultur.begin(), gorunSoruIDleriK01GenKultur.end(),
                       secilenSoruID) != gorunSoruIDleriK01GenKultur.end();
    };
    while (seen()) secilenSoruID = engine().random().range(minASoruID, maxASoruID);
    gorunSoruIDleriK01GenKultur.push_back(secilenSoruID);
  } else if (soruSeviyesi >= 5 && soruSeviyesi <= 7) {
    // Pool B keeps no seen list: an id can come up twice in one contest.
    secilenSoruID = engine().random().range(minBSoruID, maxBSoruID);
    engine().logLine("Seçilen Soru ID: " + formatDecimal(secilenSoruID));
  }
}

// ---- Question display -----------------------------------------------------------------------------------

void SCYarismaIslemleri::YarismaBaslat(const std::vector<SoruJeneratoru>& mSoruTuru) {
  for (const SoruJeneratoru& soru : mSoruTuru) {
    if (soru.soruID != secilenSoruID) continue;
    engine().logLine(kRightOptionLogPrefix + formatDecimal(soru.cevapID));
    soruMetni->text = soru.soruMetni;
    soruDogruCevapID = soru.cevapID;
    // The letter, colon and blank in orange; the option itself in the widget's own colour.
    secenekMetniA->text = "<Color=#FF6000>A: </color>" + soru.secenekA;
    secenekMetniB->text = "<Color=#FF6000>B: </color>" + soru.secenekB;
    secenekMetniC->text = "<Color=#FF6000>C: </color>" + soru.secenekC;
    // The tap-catcher goes away only now: from a tap to here no second answer can be given.
    secenekPaneli.dokunmaPerdesi->setActive(false);
  }
}

// ---- Countdown ----------------------------------------------------------------------------------------

void SCYarismaIslemleri::update(float dt) {
  // dt is scaled game time: an open result pop-up, which sets the time scale to 0, stops the clock.
  if (yarismaBasladi) {
    const float before = geriSayimSuresi;
    geriSayimSuresi -= dt;
    geriSayimSuresiMetni->text = formatF0(geriSayimSuresi);
    // The line runs on the frame's time, not on the seconds left, so the two never fight.
    sayacLine->setFillAmount(sayacLine->fillAmount() + dt * kLineDrainPerSecond);
    showCountdownWarning(before);
  }
  if (geriSayimSuresi <= 0) yarismaBasladi = false;
}

void SCYarismaIslemleri::SureSayaciSifirlama() {
  geriSayimSuresi = kContestSeconds;
  yarismaBasladi = false;
  sayacLine->setFillAmount(1);
  endCountdownWarning();
}

void SCYarismaIslemleri::showCountdownWarning(float before) {
  if (!countdownWarns(geriSayimSuresi)) return;
  if (!countdownWarningShown) {
    countdownWarningShown = true;
    restingSecondsColor = geriSayimSuresiMetni->color;
    restingLineColor = sayacLine->color;
    geriSayimSuresiMetni->color = kWarningTextColor;
    sayacLine->color = kWarningLineTint;
  }
  if (countdownTicks(before, geriSayimSuresi)) engine().playSound(countdownTick->clip);
}

void SCYarismaIslemleri::endCountdownWarning() {
  if (!countdownWarningShown) return;
  countdownWarningShown = false;
  geriSayimSuresiMetni->color = restingSecondsColor;
  sayacLine->color = restingLineColor;
}

// ---- Scene fields and handlers --------------------------------------------------------------------------

void registerSCYarismaIslemleri(ComponentRegistry& registry) {
  ComponentType<SCYarismaIslemleri>(registry, "SCYarismaIslemleri")
      .field("kategorilerGO", &SCYarismaIslemleri::kategorilerGO)
      .field("yarismaArayuzuGO", &SCYarismaIslemleri::yarismaArayuzuGO)
      .field("seceneklerGO", &SCYarismaIslemleri::seceneklerGO)
      .field("popUPlarGO", &SCYarismaIslemleri::popUPlarGO)
      .field("soruMetni", &SCYarismaIslemleri::soruMetni)
      .field("kategoriTagMetni", &SCYarismaIslemleri::kategoriTagMetni)
      .field("secenekMetniA", &SCYarismaIslemleri::secenekMetniA)
      .field("secenekMetniB", &SCYarismaIslemleri::secenekMetniB)
      .field("secenekMetniC", &SCYarismaIslemleri::secenekMetniC)
      .field("tiklananBarBTN", &SCYarismaIslemleri::tiklananBarBTN)
      .field("dogruBarBTN", &SCYarismaIslemleri::dogruBarBTN)
      .field("yanlisBarBTN", &SCYarismaIslemleri::yanlisBarBTN)
      .field("geriSayimSuresiMetni", &SCYarismaIslemleri::geriSayimSuresiMetni)
      .field("sayacLine", &SCYarismaIslemleri::sayacLine)
      .field("countdownTick", &SCYarismaIslemleri::countdownTick)
      .parts("yarismaArayuzuGO", kYarismaRozetleriParts, &SCYarismaIslemleri::rozetler)
      // Options A, B and C and the tap-catcher; the reset walks every child, so each has the bar layout.
      .needs("seceneklerGO", {"#0", "#1", "#2"})
      .parts("seceneklerGO", kSecenekPaneliParts, &SCYarismaIslemleri::secenekPaneli)
      .needsUnderEveryChild("seceneklerGO", {"#0"}, {Widget::Image})
      .needsUnderEveryChild("seceneklerGO", {"#0/#0"}, {Widget::Text, Widget::Outline})
      .parts("popUPlarGO", kDogruPopUpParts, &SCYarismaIslemleri::dogruPopUp)
      .parts("popUPlarGO", kYanlisPopUpParts, &SCYarismaIslemleri::yanlisPopUp)
      .handler("YarismaBaslatmaIslemleri", &SCYarismaIslemleri::YarismaBaslatmaIslemleri)
      .handler("BTN_SoruCevabiKontrolEdici", &SCYarismaIslemleri::BTN_SoruCevabiKontrolEdici)
      .handler("BTN_YarismayaDevam", &SCYarismaIslemleri::BTN_YarismayaDevam)
      .handler("BTN_OdulAl", &SCYarismaIslemleri::BTN_OdulAl)
      .handler("BTN_LobiyeDon", &SCYarismaIslemleri::BTN_LobiyeDon)
      .handler("BTN_KategorileriAc", &SCYarismaIslemleri::BTN_KategorileriAc);
}

}  // namespace ys::game
