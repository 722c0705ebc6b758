#include "game/stats/stats_record.h"

#include <gtest/gtest.h>

#include <limits>

#include "game/save/record_shape.h"

namespace ys::game {
namespace {

PlayerStats fullStats() {
  PlayerStats stats;
  stats.contestsByMode = {1, 2, 3, 4, std::numeric_limits<std::uint32_t>::max()};
  stats.contestsByLevelReached = {7, 6, 5, 4, 3, 2, 1};
  stats.rightByCategory = {10, 20, 30, 40};
  stats.wrongByCategory = {1, 2, 3, 4};
  stats.largestPrize = 256;
  stats.goldFromContests = std::numeric_limits<std::int64_t>::max();
  stats.goldFromAdverts = 640;
  stats.longestRightRun = 9;
  stats.missed = {{4, 536, 3, 1, 1'800'000'000}, {1, 101, 1, 2, -1}};
  return stats;
}

TEST(StatsRecord, WhatIsWrittenReadsBackTheSame) {
  for (const PlayerStats& stats : {PlayerStats{}, fullStats()}) {
    const auto bytes = writeRecord(recordOf(stats));
    ASSERT_TRUE(bytes);
    const auto read = readRecord<IstatistikKYon>(bytes.value());
    ASSERT_TRUE(read) << read.error().message;
    EXPECT_EQ(statsOf(read.value()), stats);
  }
}

TEST(StatsRecord, WhatNoWriteCouldHaveLeftIsTakenAsNearAsItGoes) {
  IstatistikKYon record;
  record.karistirYarismaKY = -5;
  record.seviye1KY = std::int64_t{1} << 40;
  record.enBuyukOdulKY = -1;
  record.reklamAltiniKY = -100;
  // Kept: the first and the last; left out: a category 5, an option 4, chosen equal to right, a part
  // missing, a part too many, a blank part, letters, an empty entry.
  record.yanlisSorularKY =
      "2:140:1:3:99;5:140:1:3:0;1:140:4:3:0;1:140:2:2:0;1:140:2:3;1:140:2:3:0:0;1::2:3:0;"
      "a:b:c:d:e;;3:510:3:2:-7";
  const PlayerStats stats = statsOf(record);
  EXPECT_EQ(stats.contestsByMode[0], 0u);
  EXPECT_EQ(stats.contestsByLevelReached[0], std::numeric_limits<std::uint32_t>::max());
  EXPECT_EQ(stats.largestPrize, 0u);
  EXPECT_EQ(stats.goldFromAdverts, 0);
  EXPECT_EQ(stats.missed, (std::vector<MissedQuestion>{{2, 140, 1, 3, 99}, {3, 510, 3, 2, -7}}));

  IstatistikKYon many;
  for (int i = 0; i < 60; ++i)
    many.yanlisSorularKY = many.yanlisSorularKY.value_or("") + "1:101:1:2:" + std::to_string(i) + ";";
  const PlayerStats kept = statsOf(many);
  ASSERT_EQ(kept.missed.size(), kMissedKept);
  EXPECT_EQ(kept.missed.back().answeredAt, 49);
}

}  // namespace
}  // namespace ys::game
