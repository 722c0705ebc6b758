// The statistics controller, first half: the record's life, from its file at start through what the
// contest and the adverts tell it to each write. The two pages are in stats_page.cpp.
#include "game/stats/stats_controller.h"

#include <chrono>

#include "game/contest/soru_bankasi.h"
#include "game/save/kept_aside.h"
#include "game/stats/stats_file.h"
#include "platform/engine/engine.h"
#include "platform/files/atomic_replace.h"

namespace ys::game {

namespace {

std::int64_t secondsNow() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// Far more than fifty missed questions and every count take.
constexpr std::size_t kStatsFileLimit = 64 * 1024;

}  // namespace

void StatsController::start() {
  sorular_ = getComponent<SCSorular>();
  if (!now) now = secondsNow;
  restingOptionColor_ = missedPage.option[0].text->color;
  load();
}

std::string StatsController::filePath() const {
  return engine().dataFolder() + kStatsFileName;
}

void StatsController::load() {
  const std::string path = filePath();
  if (!somethingAt(path)) return;
  const auto bytes = files::readAll(path, kStatsFileLimit, *readCalls_);
  if (!bytes && bytes.error().unreadableNow) {
    heldBack_ = true;
    engine().logLine("statistics file '" + path +
                     "' cannot be read now, left in place: " + bytes.error().message);
    return;
  }
  const auto read = bytes ? decodeStats(bytes.value()) : Result<PlayerStats>(bytes.error());
  if (read) {
    stats_ = read.value();
    return;
  }
  const auto kept = keepAside(path);
  if (kept) {
    engine().logLine("statistics file '" + path + "' cannot be read, kept aside as '" + kept.value() +
                     "', statistics start empty: " + read.error().message);
  } else {
    // Whatever stops the rename also stops the atomic replace, so the file survives this run.
    heldBack_ = true;
    engine().logLine("statistics file '" + path +
                     "' cannot be read nor kept aside, statistics start empty: " + read.error().message +
                     "; " + kept.error().message);
  }
}

void StatsController::save() {
  if (heldBack_) return;
  const auto bytes = encodeStats(stats_);
  // A failed write leaves the old file whole; the next one carries everything since.
  if (const auto status = files::replaceAtomically(filePath(), bytes); !status)
    engine().logLine("statistics not written: " + status.error().message);
}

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
  AnswerGiven timed = answer;
  timed.answeredAt = now();
  noteAnswer(tally_, timed);
}

void StatsController::contestEnded(const ContestEnd& end) {
  if (!contestOpen_) return;
  contestOpen_ = false;
  addContest(stats_, tally_, end);
  save();
}

void StatsController::advertPaid(std::int64_t gold) {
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
  for (const PartWidget& p : missedPageWidgets()) type.part("missedScreen", p.name, p.path, {p.widget});
}

}  // namespace ys::game
