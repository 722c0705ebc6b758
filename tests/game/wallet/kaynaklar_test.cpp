// The wallet on the real scene: what its texts show and what its small gold operations change.

#include "game/wallet/kaynaklar.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <string>

#include "game/contest/yarisma_islemleri.h"
#include "platform/engine/text_format.h"
#include "tests/game/real_scene.h"

namespace ys::game {
namespace {

const std::string kCategoryGold = "/Canvas/Kategoriler/UstBar/Altin/Metin";
const std::string kSettingsGold = "/Canvas/Ayarlar/UstBar/Altin/Metin";
const std::string kCategoryDiamonds = "/Canvas/Kategoriler/UstBar/Elmas/Metin";
const std::string kSettingsDiamonds = "/Canvas/Ayarlar/UstBar/Elmas/Metin";
const std::string kPopUps = "/Canvas/PopUPlar";
const std::string kNotEnough = kPopUps + "/YetersizAltin";
const std::string kRightPrize = kPopUps + "/DogruCevap/Odul/Metin";
const std::string kWrongPrize = kPopUps + "/YanlisCevap/Odul/Metin";

class Wallet : public ::testing::Test {
 protected:
  explicit Wallet(const std::string& groupSeparator = ",") : scene(7, groupSeparator) {}
  void SetUp() override {
    ASSERT_TRUE(scene.loaded);
    scene.start();
  }
  testing::RealScene scene;
  SCKaynaklar& wallet = scene.controller<SCKaynaklar>();
  SCYarismaIslemleri& contest = scene.controller<SCYarismaIslemleri>();
};

TEST_F(Wallet, BalancesShowGroupedOnBothScreens) {
  const struct {
    std::int32_t amount;
    const char* shown;
  } cases[] = {{0, "0"}, {999, "999"}, {1000, "1,000"}, {1234567, "1,234,567"}, {-1500, "-1,500"}};
  for (const auto& c : cases) {
    wallet.AltinPROP(c.amount);
    wallet.AltinAta();
    EXPECT_EQ(scene.text(kCategoryGold), c.shown);
    EXPECT_EQ(scene.text(kSettingsGold), c.shown);
    wallet.ElmasPROP(c.amount);
    wallet.ElmasAta();
    EXPECT_EQ(scene.text(kCategoryDiamonds), c.shown);
    EXPECT_EQ(scene.text(kSettingsDiamonds), c.shown);
  }
}

TEST_F(Wallet, PropertiesShowNothingByThemselves) {
  wallet.AltinPROP(25);
  EXPECT_EQ(wallet.AltinPROP(), 25);
  EXPECT_EQ(scene.text(kCategoryGold), "0");
}

TEST_F(Wallet, NesneSatinAlTakesThePriceAndShowsTheRest) {
  wallet.AltinPROP(1500);
  wallet.NesneSatinAl(1000);
  EXPECT_EQ(wallet.AltinPROP(), 500);
  EXPECT_EQ(scene.text(kCategoryGold), "500");
}

TEST_F(Wallet, YetersizKaynakShowsThePriceUntilItsOwnControlClosesIt) {
  wallet.AltinPROP(300);
  wallet.YetersizKaynak(1000);
  EXPECT_TRUE(scene.shown(kNotEnough));
  EXPECT_EQ(scene.text(kNotEnough + "/Miktar/Metin"), "1,000");
  EXPECT_EQ(wallet.AltinPROP(), 300);
  EXPECT_EQ(scene.engine.timeScale(), 1.0f) << "the clock is not frozen";
  EXPECT_FALSE(scene.tap("/Canvas/Kategoriler/GenelKultur/Kontroller/BaslatButonu"))
      << "the veil takes the tap";
  ASSERT_TRUE(scene.tap(kNotEnough + "/TamamButonu"));
  EXPECT_FALSE(scene.shown(kNotEnough));
  EXPECT_FALSE(scene.shown(kPopUps));
}

TEST_F(Wallet, RastgeleAltinKazanAddsEveryAmountFrom64To128AndNoOther) {
  std::set<int> seen;
  for (int i = 0; i < 3000; ++i) {
    const int before = wallet.AltinPROP();
    wallet.RastgeleAltinKazan();
    seen.insert(wallet.AltinPROP() - before);
  }
  EXPECT_EQ(*seen.begin(), 64);
  EXPECT_EQ(*seen.rbegin(), 128);
  EXPECT_EQ(seen.size(), 65u);
  EXPECT_EQ(scene.text(kCategoryGold), formatGrouped(wallet.AltinPROP(), ","));
}

TEST_F(Wallet, IkiKatAltinKazanDoublesThePrizeNotTheGold) {
  wallet.AltinPROP(40);
  wallet.AltinAta();
  contest.ToplamKazanilanOdulGet(1500);
  wallet.IkiKatAltinKazan();
  wallet.IkiKatAltinKazan();
  EXPECT_EQ(contest.ToplamKazanilanOdulGet(), 6000);
  // Plain digits in both pop-ups, whichever is open.
  EXPECT_EQ(scene.text(kRightPrize), "6000");
  EXPECT_EQ(scene.text(kWrongPrize), "6000");
  EXPECT_EQ(wallet.AltinPROP(), 40);
  EXPECT_EQ(scene.text(kCategoryGold), "40");

  contest.ToplamKazanilanOdulGet(0);
  wallet.IkiKatAltinKazan();
  EXPECT_EQ(scene.text(kRightPrize), "0");
}

TEST_F(Wallet, DoublingAHugePrizeStopsAtTheLargestAmount) {
  contest.ToplamKazanilanOdulGet(1 << 30);
  wallet.IkiKatAltinKazan();
  EXPECT_EQ(contest.ToplamKazanilanOdulGet(), std::numeric_limits<std::int32_t>::max());
  wallet.IkiKatAltinKazan();
  EXPECT_EQ(contest.ToplamKazanilanOdulGet(), std::numeric_limits<std::int32_t>::max());
}

TEST(WalletTurkishFormat, GroupsWithADot) {
  testing::RealScene scene(7, ".");
  scene.start();
  SCKaynaklar& wallet = scene.controller<SCKaynaklar>();
  wallet.AltinPROP(1234567);
  wallet.AltinAta();
  EXPECT_EQ(scene.text(kCategoryGold), "1.234.567");
}

}  // namespace
}  // namespace ys::game
