// Backgrounds, option-bar styles and countdown-line styles: choosing, resetting and the two panels.

#include <gtest/gtest.h>

#include "tests/game/appearance/appearance_scene.h"

namespace ys::game {
namespace {

using testing::AppearanceTest;
using testing::indicatorState;
using testing::kLargePanel;
using testing::kSmallPanel;

using Looks = AppearanceTest;

struct ChoiceCase {
  int arg;
  int stored;  // starting from look 3
  const char* suffix;
  const char* indicator;
};

// 1 to 5 are stored; anything else keeps look 3, which is still applied, indicated and saved.
const ChoiceCase kChoices[] = {{1, 1, "1", "default"}, {2, 2, "2", "changed"}, {5, 5, "5", "changed"},
                               {0, 3, "3", "changed"}, {6, 3, "3", "changed"}, {-1, 3, "3", "changed"}};

TEST_F(Looks, ChoosingABackground) {
  for (const ChoiceCase& c : kChoices) {
    SCOPED_TRACE("BTN_ArkaPlanSecici(" + std::to_string(c.arg) + ")");
    ayarlar.arkaPlanID = 3;
    ayarlar.arkaPlanTutucu.tutucu->setActive(false);
    ayarlar.arkaPlanTutucu.resim->sprite = {};
    ayarlar.BTN_ArkaPlanSecici(c.arg);
    EXPECT_EQ(ayarlar.arkaPlanID, c.stored);
    EXPECT_TRUE(ayarlar.arkaPlanTutucu.tutucu->activeSelf());
    EXPECT_EQ(backgroundSprite(), std::string("ArkaPlan/aPlan0") + c.suffix);
    EXPECT_EQ(indicatorState(ayarlar.ayarVarsayilanGostergesi), c.indicator);
  }
}

TEST_F(Looks, ChoosingACountdownLine) {
  for (const ChoiceCase& c : kChoices) {
    SCOPED_TRACE("BTN_GeriSSayaciSecici(" + std::to_string(c.arg) + ")");
    ayarlar.sayacLineID = 3;
    ayarlar.sayacLineTRA->image()->sprite = {};
    ayarlar.BTN_GeriSSayaciSecici(c.arg);
    EXPECT_EQ(ayarlar.sayacLineID, c.stored);
    EXPECT_EQ(ayarlar.sayacLineTRA->image()->sprite.path, std::string("SayacLineTuru/") + c.suffix);
    EXPECT_EQ(indicatorState(ayarlar.geriSSStiliGostergesi), c.indicator);
  }
}

TEST_F(Looks, ChoosingAnOptionBarStyleSkinsEveryBarAndThePreview) {
  const struct {
    int arg;
    int stored;
    const char* sprite;
    const char* indicator;
  } cases[] = {{2, 2, "StabilBarlar/2", "changed"},
               {5, 5, "StabilBarlar/5", "changed"},
               {1, 1, "StabilBarlar/1", "default"},
               // Unchecked: a style without a sprite leaves the bars bare, and the id is a byte.
               {7, 7, "", "changed"},
               {257, 1, "StabilBarlar/1", "default"}};
  for (const auto& c : cases) {
    SCOPED_TRACE("BTN_SecenekBTNStilSecici(" + std::to_string(c.arg) + ")");
    ayarlar.BTN_SecenekBTNStilSecici(c.arg);
    EXPECT_EQ(ayarlar.secenekBTNStilID, c.stored);
    EXPECT_EQ(optionBarsSprite(), c.sprite);
    EXPECT_EQ(ayarlar.secenekBTNStiliDenemeBTN->image()->sprite.path, c.sprite);
    EXPECT_EQ(indicatorState(ayarlar.secenekBTNStiliGostergesi), c.indicator);
  }
}

TEST_F(Looks, StartUpRoutinesApplyTheStoredLooks) {
  ayarlar.arkaPlanID = 4;
  ayarlar.secenekBTNStilID = 3;
  ayarlar.sayacLineID = 5;
  ayarlar.arkaPlanTutucu.tutucu->setActive(false);
  ayarlar.ArkaPlanYukle();
  ayarlar.SecenekBTNStilYukle();
  ayarlar.GeriSayimSayaciYukle();
  EXPECT_TRUE(ayarlar.arkaPlanTutucu.tutucu->activeSelf());
  EXPECT_EQ(backgroundSprite(), "ArkaPlan/aPlan04");
  EXPECT_EQ(optionBarsSprite(), "StabilBarlar/3");
  EXPECT_EQ(ayarlar.secenekBTNStiliDenemeBTN->image()->sprite.path, "StabilBarlar/3");
  EXPECT_EQ(indicatorState(ayarlar.secenekBTNStiliGostergesi), "changed");
  EXPECT_EQ(ayarlar.sayacLineTRA->image()->sprite.path, "SayacLineTuru/5");
  // A damaged record's id names no file: no sprite, and nothing else happens.
  ayarlar.arkaPlanID = 200;
  ayarlar.ArkaPlanYukle();
  EXPECT_EQ(backgroundSprite(), "");
}

TEST_F(Looks, BackgroundResetLoadsTheDefaultOnceAndLeavesThePageIndicator) {
  ayarlar.BTN_ArkaPlanSecici(2);
  ayarlar.BTN_ArayuzVarsayilani();
  EXPECT_EQ(ayarlar.arkaPlanID, 1);
  EXPECT_EQ(backgroundSprite(), "ArkaPlan/aPlan01");
  EXPECT_EQ(indicatorState(ayarlar.ayarVarsayilanGostergesi), "changed");
  // Already at the default: not even the background is applied again.
  ayarlar.arkaPlanTutucu.tutucu->setActive(false);
  ayarlar.BTN_ArayuzVarsayilani();
  EXPECT_FALSE(ayarlar.arkaPlanTutucu.tutucu->activeSelf());
}

TEST_F(Looks, CountdownLineResetDoesNothingAtTheDefault) {
  ayarlar.sayacLineID = 1;
  ayarlar.sayacLineTRA->image()->sprite = {};
  ayarlar.geriSSStiliGostergesi.varsayilan->setActive(false);
  ayarlar.geriSSStiliGostergesi.degisti->setActive(true);
  ayarlar.BTN_GeriSSVarsayilanAtayici();
  EXPECT_EQ(ayarlar.sayacLineTRA->image()->sprite.path, "");
  EXPECT_EQ(indicatorState(ayarlar.geriSSStiliGostergesi), "changed") << "no indicator refresh either";

  ayarlar.BTN_GeriSSayaciSecici(3);
  ayarlar.BTN_GeriSSVarsayilanAtayici();
  EXPECT_EQ(ayarlar.sayacLineID, 1);
  EXPECT_EQ(ayarlar.sayacLineTRA->image()->sprite.path, "SayacLineTuru/1");
  EXPECT_EQ(indicatorState(ayarlar.geriSSStiliGostergesi), "default");
}

TEST_F(Looks, OptionBarResetAppliesEvenAtTheDefault) {
  ayarlar.BTN_SecenekBTNStilSecici(1);
  ayarlar.secenekBTNStiliDenemeBTN->image()->sprite = {};
  ayarlar.BTN_SecenekBTNStilVarsayilani();
  EXPECT_EQ(ayarlar.secenekBTNStiliDenemeBTN->image()->sprite.path, "StabilBarlar/1");
  ayarlar.BTN_SecenekBTNStilSecici(4);
  ayarlar.BTN_SecenekBTNStilVarsayilani();
  EXPECT_EQ(ayarlar.secenekBTNStilID, 1);
  EXPECT_EQ(optionBarsSprite(), "StabilBarlar/1");
  EXPECT_EQ(indicatorState(ayarlar.secenekBTNStiliGostergesi), "default");
}

TEST_F(Looks, SmallPanelIndicatorsFollowEachSelectionsOwnDefault) {
  const struct {
    int ids[5];  // background, bar style, option colour, question colour, line
    const char* states[5];
  } cases[] = {
      {{1, 1, 9, 1, 1}, {"default", "default", "default", "default", "default"}},
      {{2, 1, 9, 1, 1}, {"changed", "default", "default", "default", "default"}},
      {{1, 5, 1, 9, 1}, {"default", "changed", "changed", "changed", "default"}},
      {{1, 1, 8, 2, 4}, {"default", "default", "changed", "changed", "changed"}},
      {{0, 200, 0, 0, 6}, {"changed", "changed", "changed", "changed", "changed"}},  // damaged record
  };
  for (const auto& c : cases) {
    ayarlar.arkaPlanID = static_cast<std::uint8_t>(c.ids[0]);
    ayarlar.secenekBTNStilID = static_cast<std::uint8_t>(c.ids[1]);
    ayarlar.secenekMTNRenkID = static_cast<std::uint8_t>(c.ids[2]);
    ayarlar.soruMTNRenkID = static_cast<std::uint8_t>(c.ids[3]);
    ayarlar.sayacLineID = static_cast<std::uint8_t>(c.ids[4]);
    ayarlar.BTN_KucukAyarSlotuBTNDegerleri();
    const VarsayilanGostergesi* const indicators[] = {
        &ayarlar.kASArkaPVarsayilanGostergesi, &ayarlar.kASSecenekBTNStiliGostergesi,
        &ayarlar.kASSecenekMTNRengiGostergesi, &ayarlar.kASSoruMTNRengiGostergesi,
        &ayarlar.kASGeriSSStiliGostergesi};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(indicatorState(*indicators[i]), c.states[i]) << "indicator " << i;
  }
}

TEST_F(Looks, OpeningAPageRefreshesItsIndicatorAndLeavesEarlierPagesOpen) {
  ayarlar.arkaPlanID = 2;
  ayarlar.secenekBTNStilID = 4;
  ayarlar.sayacLineID = 1;
  ayarlar.secenekBTNStiliDenemeBTN->image()->sprite = {};
  ayarlar.BTN_BuyukAyarSlotlariniAc(2);
  EXPECT_FALSE(ayarlar.kucukAyarSlotlari->activeSelf());
  EXPECT_TRUE(ayarlar.buyukAyarSlotlari->activeSelf());
  EXPECT_TRUE(ayarlar.ayarSayfalari.at(2)->activeSelf());
  EXPECT_EQ(ayarlar.secenekBTNStiliDenemeBTN->image()->sprite.path, "StabilBarlar/4");
  EXPECT_EQ(indicatorState(ayarlar.secenekBTNStiliGostergesi), "changed");
  EXPECT_EQ(indicatorState(ayarlar.ayarVarsayilanGostergesi), "default")
      << "page 1 is refreshed when it opens";

  ayarlar.BTN_BuyukAyarSlotlariniAc(1);
  EXPECT_TRUE(ayarlar.ayarSayfalari.at(2)->activeSelf());
  EXPECT_EQ(indicatorState(ayarlar.ayarVarsayilanGostergesi), "changed");

  ayarlar.geriSSStiliGostergesi.varsayilan->setActive(false);
  ayarlar.geriSSStiliGostergesi.degisti->setActive(true);
  ayarlar.BTN_BuyukAyarSlotlariniAc(5);
  EXPECT_EQ(indicatorState(ayarlar.geriSSStiliGostergesi), "default");
}

TEST_F(Looks, OpeningAPageOutsideOneToFiveDoesOnlyTheFirstTwoSteps) {
  ayarlar.nesne103 = true;
  for (int slot : {6, -1, 0}) {
    SCOPED_TRACE(slot);
    ayarlar.kucukAyarSlotlari->setActive(true);
    ayarlar.buyukAyarSlotlari->setActive(false);
    ayarlar.arkaplanListesi.kilitleri(3).front()->setActive(true);
    ayarlar.arkaPlanID = 2;
    ayarlar.BTN_BuyukAyarSlotlariniAc(slot);
    EXPECT_FALSE(ayarlar.kucukAyarSlotlari->activeSelf());
    EXPECT_TRUE(ayarlar.buyukAyarSlotlari->activeSelf());
    EXPECT_FALSE(ayarlar.arkaplanListesi.kilitleri(3).front()->activeSelf()) << "owned items unlock";
    EXPECT_EQ(indicatorState(ayarlar.ayarVarsayilanGostergesi), "default") << "no page is refreshed";
    for (int page = 1; page <= 5; ++page) EXPECT_FALSE(ayarlar.ayarSayfalari.at(page)->activeSelf());
  }
}

// ---- The panels as the player moves through them --------------------------------------------------------

TEST_F(Looks, SettingsControlShowsTheSmallPanelWithFreshIndicators) {
  ayarlar.sayacLineID = 4;
  ASSERT_TRUE(scene.tap(testing::kCategories + "/UstBar/AyarlarButonu"));
  EXPECT_FALSE(scene.shown(testing::kCategories));
  EXPECT_TRUE(scene.shown(kSmallPanel));
  EXPECT_FALSE(scene.shown(kLargePanel));
  EXPECT_EQ(indicatorState(ayarlar.kASGeriSSStiliGostergesi), "changed");
  EXPECT_EQ(indicatorState(ayarlar.kASArkaPVarsayilanGostergesi), "default");
}

TEST_F(Looks, EachPageOpensFromItsRowAndItsCloseControlReturnsToTheSmallPanel) {
  for (int page = 1; page <= 5; ++page) {
    SCOPED_TRACE("page " + std::to_string(page));
    openPageAsPlayer(page);
    EXPECT_TRUE(scene.shown(pagePath(page)));
    EXPECT_FALSE(scene.shown(kSmallPanel));
    ayarlar.arkaPlanID = page == 1 ? 1 : 3;  // a change made meanwhile shows on the small panel
    ASSERT_TRUE(scene.tap(pagePath(page) + "/Dugmeler/TamamButonu"));
    EXPECT_FALSE(ayarlar.ayarSayfalari.at(page)->activeSelf());
    EXPECT_FALSE(scene.shown(kLargePanel));
    EXPECT_TRUE(scene.shown(kSmallPanel));
    EXPECT_EQ(indicatorState(ayarlar.kASArkaPVarsayilanGostergesi), page == 1 ? "default" : "changed");
    ASSERT_TRUE(scene.tap(testing::kSettings + "/UstBar/GeriButonu"));
    EXPECT_TRUE(scene.shown(testing::kCategories));
  }
}

TEST_F(Looks, LeavingFromAnOpenPageComesBackToTheSmallPanel) {
  openPageAsPlayer(3);
  ASSERT_TRUE(scene.tap(testing::kSettings + "/UstBar/GeriButonu"));
  EXPECT_FALSE(scene.shown(testing::kSettings));
  ASSERT_TRUE(scene.tap(testing::kCategories + "/UstBar/AyarlarButonu"));
  EXPECT_TRUE(scene.shown(kSmallPanel));
  EXPECT_FALSE(scene.shown(kLargePanel));
  EXPECT_FALSE(ayarlar.ayarSayfalari.at(3)->activeSelf());
}

TEST_F(Looks, PageResetControlsBringBackTheDefaultAndShowIt) {
  const struct {
    int page;
    void (*change)(SCAyarlar&);
    VarsayilanGostergesi SCAyarlar::*indicator;
  } cases[] = {
      {1, [](SCAyarlar& a) { a.BTN_ArkaPlanSecici(4); }, &SCAyarlar::ayarVarsayilanGostergesi},
      {2, [](SCAyarlar& a) { a.BTN_SecenekBTNStilSecici(4); }, &SCAyarlar::secenekBTNStiliGostergesi},
      {3, [](SCAyarlar& a) { a.BTN_MetinRenkAtamasi(304); }, &SCAyarlar::secenekMTNRengiGostergesi},
      {4, [](SCAyarlar& a) { a.BTN_MetinRenkAtamasi(404); }, &SCAyarlar::soruMTNRengiGostergesi},
      {5, [](SCAyarlar& a) { a.BTN_GeriSSayaciSecici(4); }, &SCAyarlar::geriSSStiliGostergesi},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("page " + std::to_string(c.page));
    openPageAsPlayer(c.page);
    c.change(ayarlar);
    ASSERT_EQ(indicatorState(ayarlar.*c.indicator), "changed");
    ASSERT_TRUE(scene.tap(pagePath(c.page) + "/Dugmeler/VarsayilanButonu"));
    EXPECT_EQ(indicatorState(ayarlar.*c.indicator), "default");
    ASSERT_TRUE(scene.tap(pagePath(c.page) + "/Dugmeler/TamamButonu"));
    ASSERT_TRUE(scene.tap(testing::kSettings + "/UstBar/GeriButonu"));
  }
  EXPECT_EQ(backgroundSprite(), "ArkaPlan/aPlan01");
  EXPECT_EQ(optionBarsSprite(), "StabilBarlar/1");
  EXPECT_EQ(optionTextsHex(), "#00424CFF");
  EXPECT_EQ(testing::hex(ayarlar.soruMetniTRA->text()->color), "#FFFFFFFF");
  EXPECT_EQ(ayarlar.sayacLineTRA->image()->sprite.path, "SayacLineTuru/1");
}

}  // namespace
}  // namespace ys::game
