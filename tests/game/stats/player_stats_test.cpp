#include "game/stats/player_stats.h"

#include <gtest/gtest.h>

#include <limits>

namespace ys::game {
namespace {

AnswerGiven rightAnswer(std::uint8_t category, std::uint16_t id) {
  return {category, id, 2, 2, 0};
}
AnswerGiven wrongAnswer(std::uint8_t category, std::uint16_t id, std::int64_t at = 0) {
  return {category, id, 1, 3, at};
}

// A contest of `mode` that shows levels 1 to the number of answers and gives those answers.
ContestTally playedContest(std::uint8_t mode, std::initializer_list<AnswerGiven> answers) {
  ContestTally tally;
  tally.mode = mode;
  std::uint8_t level = 0;
  for (const AnswerGiven& a : answers) {
    noteQuestionShown(tally, ++level);
    noteAnswer(tally, a);
  }
  return tally;
}

TEST(PlayerStats, EachWayOutOfAContestCountsWhatItReached) {
  PlayerStats stats;
  // Collected after a right answer at level 3 with a bonus, lost at level 1, left by back at level 1.
  addContest(stats, playedContest(1, {rightAnswer(1, 101), rightAnswer(1, 102), rightAnswer(1, 103)}),
             {true, 20});
  addContest(stats, playedContest(3, {wrongAnswer(3, 150, 77)}), {true, 1});
  ContestTally leftByBack;
  leftByBack.mode = 0;
  noteQuestionShown(leftByBack, 1);
  addContest(stats, leftByBack, {false, 0});

  EXPECT_EQ(stats.contestsPlayed(), 3u);
  EXPECT_EQ(stats.contestsByMode, (std::array<std::uint32_t, 5>{1, 1, 0, 1, 0}));
  EXPECT_EQ(stats.contestsByLevelReached, (std::array<std::uint32_t, 7>{2, 0, 1, 0, 0, 0, 0}));
  EXPECT_EQ(stats.rightByCategory, (std::array<std::uint32_t, 4>{3, 0, 0, 0}));
  EXPECT_EQ(stats.wrongByCategory, (std::array<std::uint32_t, 4>{0, 0, 1, 0}));
  EXPECT_EQ(stats.largestPrize, 20u);
  EXPECT_EQ(stats.goldFromContests, 21u);
  EXPECT_EQ(stats.longestRightRun, 3u);
  ASSERT_EQ(stats.missed.size(), 1u);
  EXPECT_EQ(stats.missed[0], (MissedQuestion{3, 150, 1, 3, 77}));
}

TEST(PlayerStats, AShuffledContestCountsAsShuffleAndItsAnswersByTheirOwnCategory) {
  PlayerStats stats;
  addContest(stats, playedContest(0, {rightAnswer(2, 110), rightAnswer(4, 120), wrongAnswer(2, 130)}),
             {true, 4});
  EXPECT_EQ(stats.contestsByMode, (std::array<std::uint32_t, 5>{1, 0, 0, 0, 0}));
  EXPECT_EQ(stats.rightByCategory, (std::array<std::uint32_t, 4>{0, 1, 0, 1}));
  EXPECT_EQ(stats.wrongByCategory, (std::array<std::uint32_t, 4>{0, 1, 0, 0}));
  EXPECT_EQ(stats.longestRightRun, 2u);
}

TEST(PlayerStats, TheMissedListKeepsTheNewestFiftyNewestFirst) {
  PlayerStats stats;
  for (std::uint16_t i = 1; i <= 60; ++i)
    addContest(stats, playedContest(1, {wrongAnswer(1, i, i)}), {true, 1});
  ASSERT_EQ(stats.missed.size(), kMissedKept);
  EXPECT_EQ(stats.missed.front().questionId, 60);
  EXPECT_EQ(stats.missed.back().questionId, 11);
}

TEST(PlayerStats, CountsStopAtTheirLargestValue) {
  constexpr auto most32 = std::numeric_limits<std::uint32_t>::max();
  constexpr auto most64 = std::numeric_limits<std::int64_t>::max();
  PlayerStats stats;
  stats.contestsByMode[1] = most32;
  stats.contestsByLevelReached[0] = most32;
  stats.wrongByCategory[0] = most32;
  stats.goldFromContests = most64 - 1;
  stats.goldFromAdverts = most64;
  addContest(stats, playedContest(1, {wrongAnswer(1, 101)}), {true, 1000});
  addAdvertGold(stats, 100);
  EXPECT_EQ(stats.contestsByMode[1], most32);
  EXPECT_EQ(stats.contestsByLevelReached[0], most32);
  EXPECT_EQ(stats.wrongByCategory[0], most32);
  EXPECT_EQ(stats.goldFromContests, most64);
  EXPECT_EQ(stats.goldFromAdverts, most64);
  EXPECT_EQ(addSaturating<std::uint8_t>(250, 5), 255);
  EXPECT_EQ(addSaturating<std::uint8_t>(250, 4), 254);
}

TEST(PlayerStats, ATallyThatNeverShowedAQuestionOrNamesNoModeAddsNothing) {
  PlayerStats stats;
  addContest(stats, ContestTally{}, {false, 0});
  ContestTally badMode = playedContest(5, {rightAnswer(1, 101)});
  addContest(stats, badMode, {true, 2});
  addAdvertGold(stats, -5);
  EXPECT_EQ(stats, PlayerStats{});
}

}  // namespace
}  // namespace ys::game
