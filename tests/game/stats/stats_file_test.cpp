#include "game/stats/stats_file.h"

#include <gtest/gtest.h>

namespace ys::game {
namespace {

PlayerStats fullStats() {
  PlayerStats stats;
  stats.contestsByMode = {1, 2, 3, 4, 0xFFFFFFFF};
  stats.contestsByLevelReached = {7, 6, 5, 4, 3, 2, 1};
  stats.rightByCategory = {10, 20, 30, 40};
  stats.wrongByCategory = {1, 2, 3, 4};
  stats.largestPrize = 256;
  stats.goldFromContests = 0x1'0000'0001;
  stats.goldFromAdverts = 640;
  stats.longestRightRun = 9;
  stats.missed = {{4, 536, 3, 1, 1'800'000'000}, {1, 101, 1, 2, -1}};
  return stats;
}

TEST(StatsFile, WhatIsWrittenReadsBackTheSame) {
  for (const PlayerStats& stats : {PlayerStats{}, fullStats()}) {
    const auto read = decodeStats(encodeStats(stats));
    ASSERT_TRUE(read) << read.error().message;
    EXPECT_EQ(read.value(), stats);
  }
}

TEST(StatsFile, EveryCutOfAGoodFileIsRefused) {
  const auto bytes = encodeStats(fullStats());
  for (std::size_t n = 0; n < bytes.size(); ++n) {
    EXPECT_FALSE(decodeStats(std::span(bytes).first(n))) << "cut at " << n;
  }
}

TEST(StatsFile, DamageIsRefusedSayingWhat) {
  const auto good = encodeStats(fullStats());
  const std::size_t missedCountAt = good.size() - 2 * 13 - 1;
  struct Case {
    const char* what;
    std::size_t at;
    std::uint8_t value;
    const char* message;
  };
  const Case cases[] = {
      {"another file's mark", 0, 'Z', "not a statistics file"},
      {"a later version", 4, 2, "version 2 is not one this game reads"},
      {"version 0", 4, 0, "version 0"},
      {"too many missed", missedCountAt, 51, "51 missed questions"},
      {"a category 5", missedCountAt + 1, 5, "missed question 1"},
      {"an option 4", missedCountAt + 1 + 13 + 3, 4, "missed question 2"},
      {"chosen equal to right", missedCountAt + 1 + 13 + 3, 2, "not a wrong answer"},
  };
  for (const Case& c : cases) {
    auto bytes = good;
    bytes[c.at] = c.value;
    const auto read = decodeStats(bytes);
    ASSERT_FALSE(read) << c.what;
    EXPECT_NE(read.error().message.find(c.message), std::string::npos)
        << c.what << ": " << read.error().message;
  }
  auto longer = good;
  longer.push_back(0);
  const auto read = decodeStats(longer);
  ASSERT_FALSE(read);
  EXPECT_NE(read.error().message.find("1 bytes too many"), std::string::npos) << read.error().message;
}

}  // namespace
}  // namespace ys::game
