#include "game/contest/prize_rules.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "game/contest/contest_countdown.h"

namespace ys::game {
namespace {

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

TEST(PrizeRules, LevelPrizesOfARightAndAWrongAnswer) {
  struct Case {
    int level;
    std::int32_t right, wrong;
  };
  // The two ends of a contest and one level between: a wrong answer pays the level before's prize.
  for (const Case& c : {Case{1, 2, 1}, Case{4, 16, 8}, Case{7, 128, 64}}) {
    EXPECT_EQ(rightAnswerPrize(c.level), c.right) << "level " << c.level;
    EXPECT_EQ(wrongAnswerPrize(c.level), c.wrong) << "level " << c.level;
  }
}

TEST(PrizeRules, TimeBonusCountsFullTenSecondsLeft) {
  struct Case {
    float secondsLeft;
    std::int32_t bonus;
  };
  for (const Case& c : {Case{kContestSeconds, 12}, Case{60.0f, 12}, Case{59.99f, 10}, Case{10.0f, 2},
                        Case{9.99f, 0}, Case{0.0f, 0}, Case{-0.3f, 0}}) {
    EXPECT_EQ(timeBonus(c.secondsLeft), c.bonus) << c.secondsLeft << " s left";
  }
}

TEST(PrizeRules, AnUntimedContestPaysNoTimeBonusWhateverTheClockHolds) {
  // Its clock never runs, so it still holds the full contest time, which would pay the largest bonus.
  EXPECT_EQ(rightAnswerBonus(true, 60.4f), 0);
  EXPECT_EQ(rightAnswerBonus(true, 25.0f), 0);
  EXPECT_EQ(rightAnswerBonus(false, 60.4f), 12);
  EXPECT_EQ(rightAnswerBonus(false, 25.0f), 4);
}

TEST(PrizeRules, DoublingAndCollectingStopAtTheLargestAmount) {
  struct Case {
    std::int32_t prize, doubled;
  };
  for (const Case& c :
       {Case{0, 0}, Case{140, 280}, Case{kMax / 2, kMax - 1}, Case{kMax / 2 + 1, kMax}, Case{kMax, kMax}}) {
    EXPECT_EQ(doubledPrize(c.prize), c.doubled) << "prize " << c.prize;
  }
  struct Sum {
    std::int32_t gold, prize, after;
  };
  for (const Sum& c : {Sum{100, 140, 240}, Sum{kMax - 5, 5, kMax}, Sum{kMax - 5, 6, kMax},
                       Sum{kMax, kMax, kMax}, Sum{kMin, -1, kMin}}) {
    EXPECT_EQ(goldAfterCollecting(c.gold, c.prize), c.after) << c.gold << " + " << c.prize;
  }
}

}  // namespace
}  // namespace ys::game
