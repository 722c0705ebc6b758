#pragma once

#include <cstdint>
#include <functional>

#include "game/stats/contest_recorder.h"
#include "game/stats/player_stats.h"
#include "game/stats/stats_page_parts.h"
#include "platform/engine/component.h"
#include "platform/scene/registry.h"

namespace ys::game {

class SCKayitYoneticisi;
class SCSorular;

/// The player's record: a save record of its own on the save manager's table, added to when a contest
/// ends and when an advert pays gold, written at once each time, and shown on the statistics page and
/// the missed-questions page.
class StatsController : public Component, public ContestRecorder {
 public:
  GameObject* statsScreen = nullptr;
  GameObject* missedScreen = nullptr;
  // The bars of a missed question's options: the right one, the chosen one, and the others.
  Sprite rightBar;
  Sprite chosenBar;
  Sprite otherBar;
  // Filled as the scene loads, from the tables of stats_page_parts.h.
  StatsPage statsPage;
  MissedPage missedPage;

  /// The clock of the missed questions' times; tests hand in their own before start().
  std::function<std::int64_t()> now;

  void start() override;

  const PlayerStats& stats() const { return stats_; }
  /// The record as the save manager read it, or empty where there was none.
  void useStats(PlayerStats stats) { stats_ = std::move(stats); }

  // ---- What the contest and the adverts tell it ----
  void questionShown(std::uint8_t mode, std::uint8_t level) override;
  void answered(const AnswerGiven& answer) override;
  void contestEnded(const ContestEnd& end) override;
  /// Gold that an advert paid into the wallet.
  void advertPaid(std::int64_t gold);

  // ---- The pages ----
  /// Fills the statistics page with the record as it stands.
  void OpenStats();
  /// Shows the newest missed question, or the empty list's line.
  void OpenMissed();
  /// Turns the missed list by `step` pages (-1 back to newer, 1 on to older), within the list.
  void TurnMissedPage(int step);

 private:
  PlayerStats stats_;
  ContestTally tally_;
  bool contestOpen_ = false;
  std::size_t missedShown_ = 0;
  // The options' text colour as the scene gives it, for the options that carry no mark.
  Color restingOptionColor_;
  const SCSorular* sorular_ = nullptr;
  SCKayitYoneticisi* kayitYoneticisi_ = nullptr;

  void save();
  void showMissed();
};

void registerStatsController(ComponentRegistry& registry);

}  // namespace ys::game
