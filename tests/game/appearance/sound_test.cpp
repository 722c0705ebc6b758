// The sound switch and the pick of the quiz music.

#include <gtest/gtest.h>

#include "tests/game/appearance/appearance_scene.h"

namespace ys::game {
namespace {

using testing::AppearanceTest;
using testing::RealScene;

using Sound = AppearanceTest;

TEST_F(Sound, TheTwoButtonsSwitchTheGlobalPauseAndLogTheNewValue) {
  ayarlar.muzikAK = false;  // stored beside it, never acted on
  const int trueBefore = scene.logCount("True"), falseBefore = scene.logCount("False");
  ASSERT_TRUE(scene.shown(testing::kCategories));
  ASSERT_TRUE(scene.tap(testing::kCategories + "/UstBar/AyarlarButonu"));

  ASSERT_TRUE(scene.tap(testing::kSmallPanel + "/Ses/AcikButonu"));
  EXPECT_FALSE(ayarlar.sesAK);
  EXPECT_TRUE(scene.engine.audioPaused());
  EXPECT_FALSE(ayarlar.sesAktBTN->activeSelf());
  EXPECT_TRUE(ayarlar.sesPasBTN->activeSelf());
  EXPECT_EQ(scene.logCount("False"), falseBefore + 1);
  EXPECT_EQ(scene.logCount("True"), trueBefore);

  ASSERT_TRUE(scene.tap(testing::kSmallPanel + "/Ses/KapaliButonu"));
  EXPECT_TRUE(ayarlar.sesAK);
  EXPECT_FALSE(scene.engine.audioPaused());
  EXPECT_TRUE(ayarlar.sesAktBTN->activeSelf());
  EXPECT_FALSE(ayarlar.sesPasBTN->activeSelf());
  EXPECT_EQ(scene.logCount("True"), trueBefore + 1);
  EXPECT_EQ(scene.logCount("False"), falseBefore + 1);
  EXPECT_FALSE(ayarlar.muzikAK);
}

TEST_F(Sound, PassingTheCurrentValueAppliesAndLogsAgain) {
  const int trueBefore = scene.logCount("True"), falseBefore = scene.logCount("False");
  ayarlar.sesAK = true;
  ayarlar.SesAyarlari();
  scene.engine.setAudioPaused(true);
  ayarlar.BTN_SesDegerDegistirici(true);
  EXPECT_FALSE(scene.engine.audioPaused());
  EXPECT_TRUE(ayarlar.sesAktBTN->activeSelf());
  EXPECT_EQ(scene.logCount("True"), trueBefore + 2);
  EXPECT_EQ(scene.logCount("False"), falseBefore);
}

TEST(MusicPick, EachStartShowsExactlyOneOfTheTwoAboutHalfTheTimeEach) {
  constexpr int kStarts = 200;
  int first = 0;
  for (int seed = 0; seed < kStarts; ++seed) {
    RealScene scene(static_cast<std::uint64_t>(seed));
    ASSERT_TRUE(scene.loaded);
    scene.start();
    SCAyarlar& ayarlar = scene.controller<SCAyarlar>();
    // The start-up makes the pick, once a start.
    const bool one = ayarlar.yarismaMuzikleri.birinci->activeSelf();
    const bool two = ayarlar.yarismaMuzikleri.ikinci->activeSelf();
    ASSERT_NE(one, two) << "seed " << seed;
    first += one ? 1 : 0;
  }
  // A fair pick lands within 100 +- 30 for all but one seed range in ten thousand.
  EXPECT_GT(first, 70);
  EXPECT_LT(first, 130);
}

TEST(MusicPick, ThePickedMusicPlaysOnTheQuizScreenAndTheSoundSwitchSilencesIt) {
  RealScene scene(3);
  ASSERT_TRUE(scene.loaded);
  scene.start();
  SCAyarlar& ayarlar = scene.controller<SCAyarlar>();
  EXPECT_EQ(scene.engine.playingMusic(), nullptr) << "the category screen is quiet";
  scene.at("/Canvas/Yarisma").setActive(true);
  ASSERT_NE(scene.engine.playingMusic(), nullptr);
  EXPECT_EQ(scene.engine.playingMusic()->parent(), ayarlar.yarismaMuzikDegeriTRA);
  ayarlar.BTN_SesDegerDegistirici(false);
  EXPECT_TRUE(scene.engine.audioPaused());
}

}  // namespace
}  // namespace ys::game
