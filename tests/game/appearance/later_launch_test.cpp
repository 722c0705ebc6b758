// What a start shows of the appearance: the first launch, and a later launch after a purchase and a
// switch of the sound.

#include <gtest/gtest.h>

#include "tests/game/appearance/appearance_scene.h"

namespace ys::game {
namespace {

using testing::AppearanceTest;
using testing::FreshDataFolder;
using testing::RealScene;

/// The entries of the item lists whose lock elements are hidden, as "list:entry" words.
std::string unlockedEntries(const SCAyarlar& a) {
  std::string out;
  const NesneListesi* const lists[] = {&a.arkaplanListesi, &a.secenekBTNStilListesi, &a.secenekMTNRenkListesi,
                                       &a.soruMTNRenkListesi, &a.geriSSListesi};
  for (int group = 1; group <= 5; ++group)
    for (int k = 1; k <= NesneListesi::kMaxLooks; ++k) {
      const std::vector<GameObject*>& locks = lists[group - 1]->kilitleri(k);
      if (locks.empty() || locks.back()->activeSelf()) continue;
      if (!out.empty()) out += ' ';
      out += std::to_string(group);
      out += ':';
      out += std::to_string(k - 1);
    }
  return out;
}

using FirstLaunch = AppearanceTest;

TEST_F(FirstLaunch, SoundIsOnAndNothingIsUnlocked) {
  EXPECT_TRUE(ayarlar.sesAK);
  EXPECT_FALSE(scene.engine.audioPaused());
  EXPECT_TRUE(ayarlar.sesAktBTN->activeSelf());
  EXPECT_FALSE(ayarlar.sesPasBTN->activeSelf());
  EXPECT_EQ(scene.logCount("True"), 1);
  EXPECT_EQ(unlockedEntries(ayarlar), "");
  EXPECT_EQ(backgroundSprite(), "ArkaPlan/aPlan01");
  EXPECT_EQ(optionBarsSprite(), "StabilBarlar/1");
  EXPECT_EQ(ayarlar.sayacLineTRA->image()->sprite.path, "SayacLineTuru/1");
}

TEST(LaterLaunch, ShowsWhatWasBoughtChosenAndSwitched) {
  FreshDataFolder data;
  {
    RealScene first(data.path());
    ASSERT_TRUE(first.loaded);
    first.start();
    auto& ayarlar = first.controller<SCAyarlar>();
    first.controller<SCKaynaklar>().AltinPROP(3000);
    ayarlar.BTN_NesneSatinAl(103);
    ayarlar.BTN_NesneSatinAl(407);
    ayarlar.BTN_ArkaPlanSecici(3);
    ayarlar.BTN_MetinRenkAtamasi(407);
    ayarlar.BTN_SesDegerDegistirici(false);
  }
  RealScene later(data.path());
  ASSERT_TRUE(later.loaded);
  later.start();
  auto& ayarlar = later.controller<SCAyarlar>();
  EXPECT_EQ(unlockedEntries(ayarlar), "1:2 4:6") << "those two entries, and no other";
  EXPECT_EQ(ayarlar.arkaPlanTutucu.resim->sprite.path, "ArkaPlan/aPlan03");
  EXPECT_EQ(ayarlar.soruMTNRenkID, 7) << "applied later, by the preloader's start button";
  EXPECT_TRUE(later.engine.audioPaused());
  EXPECT_TRUE(ayarlar.sesPasBTN->activeSelf());
  EXPECT_FALSE(ayarlar.sesAktBTN->activeSelf());
  EXPECT_EQ(later.logCount("False"), 1);
  EXPECT_EQ(later.controller<SCKaynaklar>().AltinPROP(), 0);
}

}  // namespace
}  // namespace ys::game
