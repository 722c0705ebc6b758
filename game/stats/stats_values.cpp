#include "game/stats/stats_values.h"

#include <charconv>

namespace ys::game {

namespace {

// The number after `prefix` in `key`, when it lies within 1 to `most` (0 to `most` with `fromZero`).
std::optional<std::size_t> indexAfter(std::string_view key, std::string_view prefix, std::size_t most,
                                      bool fromZero = false) {
  if (key.substr(0, prefix.size()) != prefix) return std::nullopt;
  const std::string_view digits = key.substr(prefix.size());
  std::size_t n = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
  if (error != std::errc{} || end != digits.data() + digits.size() || digits.empty() || digits[0] == '+') {
    return std::nullopt;
  }
  if (n > most || (n == 0 && !fromZero) || (digits.size() > 1 && digits[0] == '0')) return std::nullopt;
  return n;
}

std::string missedText(const MissedQuestion& q) {
  return std::to_string(q.category) + ":" + std::to_string(q.questionId) + ":" + std::to_string(q.chosen) +
         ":" + std::to_string(q.right);
}

}  // namespace

bool isStatKey(std::string_view key) {
  return statValue(PlayerStats{}, key).has_value();
}

std::optional<std::string> statValue(const PlayerStats& stats, std::string_view key) {
  if (key == "contests") return std::to_string(stats.contestsPlayed());
  if (key == "largest-prize") return std::to_string(stats.largestPrize);
  if (key == "gold.contests") return std::to_string(stats.goldFromContests);
  if (key == "gold.adverts") return std::to_string(stats.goldFromAdverts);
  if (key == "longest-run") return std::to_string(stats.longestRightRun);
  if (key == "missed") return std::to_string(stats.missed.size());
  if (auto i = indexAfter(key, "contests.", kContestModes - 1, true))
    return std::to_string(stats.contestsByMode[*i]);
  if (auto i = indexAfter(key, "level.", kLevels))
    return std::to_string(stats.contestsByLevelReached[*i - 1]);
  if (auto i = indexAfter(key, "right.", kQuestionCategories))
    return std::to_string(stats.rightByCategory[*i - 1]);
  if (auto i = indexAfter(key, "wrong.", kQuestionCategories))
    return std::to_string(stats.wrongByCategory[*i - 1]);
  if (auto i = indexAfter(key, "missed.", kMissedKept))
    return *i <= stats.missed.size() ? missedText(stats.missed[*i - 1]) : "none";
  return std::nullopt;
}

}  // namespace ys::game
