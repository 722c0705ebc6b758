// The statistics controller, first half: what the contest and the adverts tell it, and the write
// that follows each. The two pages are in stats_page.cpp.
#include "game/stats/stats_controller.h"

#include <chrono>

#include "game/contest/soru_bankasi.h"
#include "game/save/kayit_yoneticisi.h"
#include "game/stats/stats_record.h"
#include "platform/engine/engine.h"

namespace ys::game {

namespace {

std::int64_t secondsNow() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

}  // namespace

// A clock handed in beforehand is kept. The resting colour must be read before showMissed first
// paints a marked option white, or unmarked options would be given that white as well.
void StatsController::start() {
  sorular_ = getComponent<SCSorular>();
  kayitYoneticisi_ = getComponent<SCKayitYoneticisi>();
  if (!now) now = secondsNow;
  restingOptionColor_ = missedPage.option[0].text->color;
}

void StatsController::save() {
  if (kayitYoneticisi_ != nullptr) kayitYoneticisi_->VeriYaz(IstatistikKYon::saveId);
}

// The first question shown while no contest is open starts one: it clears the tally and fixes the
// mode. The mode that comes with later questions is ignored until contestEnded.
void StatsController::questionShown(std::uint8_t mode, std::uint8_t level) {
  if (!contestOpen_) {
    tally_ = ContestTally{};
    tally_.mode = mode;
    contestOpen_ = true;
  }
  noteQuestionShown(tally_, level);
}

void StatsController::answered(const AnswerGiven& answer) {
  if (!contestOpen_) return;
  // The copy takes its time from this controller's clock, replacing whatever answeredAt came in.
  AnswerGiven timed = answer;
  timed.answeredAt = now();
  noteAnswer(tally_, timed);
}

void StatsController::contestEnded(const ContestEnd& end) {
  if (!contestOpen_) return;
  // Once closed, a repeated end returns above, so a contest is added once. Until this point its
  // answers are in tally_ alone, and stats_ is unchanged.
  contestOpen_ = false;
  addContest(stats_, tally_, end);
  save();
}

void StatsController::advertPaid(std::int64_t gold) {
  // Returns before save(), so a payment of zero or less causes no write.
  if (gold <= 0) return;
  addAdvertGold(stats_, gold);
  save();
}

// ---- Scene fields and handlers --------------------------------------------------------------------------

void registerStatsController(ComponentRegistry& registry) {
  ComponentType<StatsController> type(registry, "StatsController");
  type.field("statsScreen", &StatsController::statsScreen)
      .field("missedScreen", &StatsController::missedScreen)
      .field("rightBar", &StatsController::rightBar)
      .field("chosenBar", &StatsController::chosenBar)
      .field("otherBar", &StatsController::otherBar)
      .parts("statsScreen", statsPageParts(), &StatsController::statsPage)
      .parts("missedScreen", missedPageParts(), &StatsController::missedPage)
      .handler("OpenStats", &StatsController::OpenStats)
      .handler("OpenMissed", &StatsController::OpenMissed)
      .handler("TurnMissedPage", &StatsController::TurnMissedPage);
  for (const PartWidget& p : statsPageWidgets()) type.part("statsScreen", p.name, p.path, {p.widget});
  // An option's text needs both a text and an outline, so its name and path pass through here
  // twice.
  for (const PartWidget& p : missedPageWidgets()) type.part("missedScreen", p.name, p.path, {p.widget});
}

}  // namespace ys::game
