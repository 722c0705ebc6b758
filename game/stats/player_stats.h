#pragma once

// The player's record across contests: how many were played and how far they went, right and wrong
// answers by category, the gold they and the adverts brought, and the last questions answered wrong.
// Plain data and pure rules, apart from the widgets that show it and the file that keeps it.

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

namespace ys::game {

// The contest modes: 0 shuffle and start, then the four categories, as the category buttons number them.
inline constexpr std::size_t kContestModes = 5;
inline constexpr std::size_t kQuestionCategories = 4;
inline constexpr std::size_t kLevels = 7;
// The list of missed questions keeps this many, the newest first; an older one drops off the end.
inline constexpr std::size_t kMissedKept = 50;

/// One question answered wrong, as it stood when it was answered.
struct MissedQuestion {
  std::uint8_t category = 0;     // 1 to 4, the question's own category (also in a shuffled contest)
  std::uint16_t questionId = 0;  // the bank's id, 101 to 172 or 501 to 536
  std::uint8_t chosen = 0;       // the tapped option, 1 = A, 2 = B, 3 = C
  std::uint8_t right = 0;        // the right option then, so a later bank cannot mislabel it
  std::int64_t answeredAt = 0;   // seconds since 1970, UTC

  bool operator==(const MissedQuestion&) const = default;
};

struct PlayerStats {
  std::array<std::uint32_t, kContestModes> contestsByMode{};
  // Index L - 1 counts the contests whose last question was at level L.
  std::array<std::uint32_t, kLevels> contestsByLevelReached{};
  std::array<std::uint32_t, kQuestionCategories> rightByCategory{};
  std::array<std::uint32_t, kQuestionCategories> wrongByCategory{};
  std::uint32_t largestPrize = 0;
  // Gold counts in the wallet's own signed kind, never below 0, and stop at its largest value.
  std::int64_t goldFromContests = 0;
  std::int64_t goldFromAdverts = 0;
  std::uint32_t longestRightRun = 0;
  std::vector<MissedQuestion> missed;  // newest first, at most kMissedKept

  bool operator==(const PlayerStats&) const = default;

  /// Every contest, whatever its mode.
  std::uint64_t contestsPlayed() const;
};

/// One answer of the contest in play.
struct AnswerGiven {
  std::uint8_t category = 0;  // 1 to 4
  std::uint16_t questionId = 0;
  std::uint8_t chosen = 0;
  std::uint8_t right = 0;
  std::int64_t answeredAt = 0;

  bool isRight() const { return chosen == right; }
};

/// What a contest gathers until it ends; nothing of it counts before then.
struct ContestTally {
  std::uint8_t mode = 0;          // 0 to 4
  std::uint8_t levelReached = 0;  // the highest level shown, 0 before the first question
  std::uint32_t rightRun = 0;     // right answers since the last wrong one, within this contest
  std::uint32_t longestRun = 0;
  std::vector<AnswerGiven> answers;
};

/// How a contest ended: a prize collected from a result pop-up (after a right or a wrong answer) or
/// the back button, which pays nothing.
struct ContestEnd {
  bool collected = false;
  std::int32_t prize = 0;
};

/// A count that stops at its largest value instead of wrapping to 0.
template <class T>
constexpr T addSaturating(T count, std::uint64_t more) {
  // Only counts of 0 or more come here, so `most - count` is never negative.
  constexpr T most = std::numeric_limits<T>::max();
  return more >= static_cast<std::uint64_t>(most - count) ? most
                                                          : static_cast<T>(count + static_cast<T>(more));
}

/// The contest shows a question at `level`.
void noteQuestionShown(ContestTally& tally, std::uint8_t level);
/// The contest judged an answer.
void noteAnswer(ContestTally& tally, const AnswerGiven& answer);
/// Adds an ended contest to the record: its mode, how far it went, its answers, its prize and its
/// missed questions. A tally with no question shown (a mode or level out of range) adds nothing.
void addContest(PlayerStats& stats, const ContestTally& tally, const ContestEnd& end);
/// Gold paid by an advert outside a contest.
void addAdvertGold(PlayerStats& stats, std::int64_t gold);

}  // namespace ys::game
