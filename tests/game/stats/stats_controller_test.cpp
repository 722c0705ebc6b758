#include "game/stats/stats_controller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/save/save_file.h"
#include "game/stats/stats_record.h"
#include "tests/game/real_scene.h"

namespace ys::game {
namespace {

const std::string kStart = "/Canvas/Kategoriler/GenelKultur/Kontroller/BaslatButonu";
const std::string kShuffle = "/Canvas/Kategoriler/KaristirVeBaslat/Kontroller/BaslatButonu";
const std::string kRightCollect = "/Canvas/PopUPlar/DogruCevap/Dugmeler/TopluAlButonu";
const std::string kRightContinue = "/Canvas/PopUPlar/DogruCevap/Ilerleme/DevamButonu";
const std::string kWrongCollect = "/Canvas/PopUPlar/YanlisCevap/Dugmeler/TopluAlButonu";
const std::string kBack = "/Canvas/Yarisma/UstBar/GeriButonu";

std::string option(int n) {
  return "/Canvas/Yarisma/Secenekler/Secenek" + std::string(1, "ABC"[n - 1]);
}

// Plays the same few contests, every way out among them, and gives back the log of the launch.
std::vector<std::string> playContests(testing::RealScene& scene) {
  scene.start();
  for (int round = 0; round < 4; ++round) {
    EXPECT_TRUE(scene.tap(round % 2 == 0 ? kStart : kShuffle));
    for (int level = 1; level <= 3; ++level) {
      const int right = scene.rightOption();
      const bool lose = level == 1 + round % 3;
      EXPECT_TRUE(scene.tap(option(lose ? right % 3 + 1 : right)));
      scene.frames(18);
      if (lose) {
        EXPECT_TRUE(scene.tap(kWrongCollect));
        break;
      }
      EXPECT_TRUE(scene.tap(level == 3 ? kRightCollect : kRightContinue));
      if (level == 3) break;
    }
  }
  EXPECT_TRUE(scene.tap(kStart));
  EXPECT_TRUE(scene.tap(kBack));
  return scene.engine.log().lines();
}

TEST(StatsController, WhatTheRecordHoldsNeverChangesTheQuestionsDrawn) {
  testing::RealScene fresh(11);
  const auto freshLog = playContests(fresh);
  EXPECT_EQ(fresh.controller<StatsController>().stats().contestsPlayed(), 5u);

  // A long-time player's record, on a folder of its own, with the same seed.
  testing::FreshDataFolder folder;
  PlayerStats held;
  held.contestsByMode = {400, 300, 200, 100, 50};
  held.rightByCategory = {999, 888, 777, 666};
  held.missed.assign(kMissedKept, MissedQuestion{1, 101, 1, 2, 0});
  ASSERT_TRUE(writeRecordFile(recordFilePath(folder.path(), IstatistikKYon::fileName), recordOf(held)));
  testing::RealScene seasoned(folder.path(), 11);
  EXPECT_EQ(playContests(seasoned), freshLog);
  EXPECT_EQ(seasoned.controller<StatsController>().stats().contestsPlayed(), 1055u);
}

TEST(StatsController, AMissedQuestionKeepsTheTimeItWasAnswered) {
  testing::RealScene scene;
  auto& stats = scene.controller<StatsController>();
  stats.now = [] { return std::int64_t{1'767'400'000}; };
  scene.start();
  ASSERT_TRUE(scene.tap(kStart));
  ASSERT_TRUE(scene.tap(option(scene.rightOption() % 3 + 1)));
  scene.frames(18);
  ASSERT_TRUE(scene.tap(kWrongCollect));
  ASSERT_EQ(stats.stats().missed.size(), 1u);
  EXPECT_EQ(stats.stats().missed[0].answeredAt, 1'767'400'000);
}

}  // namespace
}  // namespace ys::game
