#include "game/stats/player_stats.h"

#include <algorithm>

namespace ys::game {

std::uint64_t PlayerStats::contestsPlayed() const {
  std::uint64_t sum = 0;
  for (const std::uint32_t n : contestsByMode) sum += n;
  return sum;
}

void noteQuestionShown(ContestTally& tally, std::uint8_t level) {
  tally.levelReached = std::max(tally.levelReached, level);
}

void noteAnswer(ContestTally& tally, const AnswerGiven& answer) {
  tally.answers.push_back(answer);
  tally.rightRun = answer.isRight() ? addSaturating(tally.rightRun, 1) : 0;
  tally.longestRun = std::max(tally.longestRun, tally.rightRun);
}

void addContest(PlayerStats& stats, const ContestTally& tally, const ContestEnd& end) {
  if (tally.mode >= kContestModes || tally.levelReached < 1 || tally.levelReached > kLevels) return;
  stats.contestsByMode[tally.mode] = addSaturating(stats.contestsByMode[tally.mode], 1);
  std::uint32_t& reached = stats.contestsByLevelReached[tally.levelReached - 1u];
  reached = addSaturating(reached, 1);
  for (const AnswerGiven& answer : tally.answers) {
    if (answer.category < 1 || answer.category > kQuestionCategories) continue;
    auto& counts = answer.isRight() ? stats.rightByCategory : stats.wrongByCategory;
    counts[answer.category - 1u] = addSaturating(counts[answer.category - 1u], 1);
    if (answer.isRight()) continue;
    stats.missed.insert(stats.missed.begin(), MissedQuestion{answer.category, answer.questionId,
                                                             answer.chosen, answer.right, answer.answeredAt});
  }
  if (stats.missed.size() > kMissedKept) stats.missed.resize(kMissedKept);
  if (end.collected && end.prize > 0) {
    const auto prize = static_cast<std::uint32_t>(end.prize);
    stats.largestPrize = std::max(stats.largestPrize, prize);
    stats.goldFromContests = addSaturating(stats.goldFromContests, prize);
  }
  stats.longestRightRun = std::max(stats.longestRightRun, tally.longestRun);
}

void addAdvertGold(PlayerStats& stats, std::int64_t gold) {
  if (gold > 0)
    stats.goldFromAdverts = addSaturating(stats.goldFromAdverts, static_cast<std::uint64_t>(gold));
}

}  // namespace ys::game
