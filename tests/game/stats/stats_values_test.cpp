#include "game/stats/stats_values.h"

#include <gtest/gtest.h>

namespace ys::game {
namespace {

TEST(StatsValues, EachKeyReadsItsValue) {
  PlayerStats stats;
  stats.contestsByMode = {1, 2, 0, 0, 5};
  stats.contestsByLevelReached[6] = 4;
  stats.rightByCategory[3] = 9;
  stats.wrongByCategory[0] = 2;
  stats.largestPrize = 138;
  stats.goldFromContests = 5'000'000'000;
  stats.goldFromAdverts = 64;
  stats.longestRightRun = 7;
  stats.missed = {{2, 123, 1, 3, 0}};
  const std::pair<const char*, const char*> cases[] = {
      {"contests", "8"},         {"contests.0", "1"},      {"contests.4", "5"},
      {"level.7", "4"},          {"level.1", "0"},         {"right.4", "9"},
      {"wrong.1", "2"},          {"largest-prize", "138"}, {"gold.contests", "5000000000"},
      {"gold.adverts", "64"},    {"longest-run", "7"},     {"missed", "1"},
      {"missed.1", "2:123:1:3"}, {"missed.2", "none"},     {"missed.50", "none"},
  };
  for (const auto& [key, value] : cases) {
    const auto found = statValue(stats, key);
    ASSERT_TRUE(found) << key;
    EXPECT_EQ(*found, value) << key;
  }
}

TEST(StatsValues, KeysOutsideTheRecordNameNothing) {
  for (const char* key : {"", "contest", "contests.5", "contests.", "level.0", "level.8", "level.01",
                          "right.+1", "wrong.5", "missed.0", "missed.51", "missed.1x", "Contests"}) {
    EXPECT_FALSE(isStatKey(key)) << key;
  }
}

}  // namespace
}  // namespace ys::game
