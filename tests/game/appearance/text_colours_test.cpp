// The palette and the text colours: choosing, resetting, the page previews and the start of play.

#include <gtest/gtest.h>

#include "tests/game/appearance/appearance_scene.h"

namespace ys::game {
namespace {

using testing::AppearanceTest;
using testing::hex;
using testing::indicatorState;

TEST(Palette, StartSetsTheNineColoursOverWhatTheSceneHeldAndMapsOnlyIdsOneToNine) {
  SCRenkler palette;
  palette.renkID101 = palette.renkID105 = palette.renkID109 = Color{0, 0, 0, 0};
  palette.start();
  const Color expected[] = {Color{1, 1, 1, 1},
                            Color::fromBytes(153, 153, 153, 255),
                            Color::fromBytes(76, 76, 76, 255),
                            Color::fromBytes(177, 51, 255, 255),
                            Color::fromBytes(106, 31, 153, 255),
                            Color::fromBytes(53, 15, 76, 255),
                            Color::fromBytes(0, 221, 255, 255),
                            Color::fromBytes(0, 133, 153, 255),
                            Color::fromBytes(0, 66, 76, 255)};
  const Color* const fields[] = {&palette.renkID101, &palette.renkID102, &palette.renkID103,
                                 &palette.renkID104, &palette.renkID105, &palette.renkID106,
                                 &palette.renkID107, &palette.renkID108, &palette.renkID109};
  for (int k = 1; k <= 9; ++k) {
    SCOPED_TRACE("colour id " + std::to_string(k));
    EXPECT_EQ(palette.colourOf(static_cast<std::uint8_t>(k)), fields[k - 1]);
    EXPECT_TRUE(*fields[k - 1] == expected[k - 1]) << hex(*fields[k - 1]);  // bytes / 255, exactly
  }
  EXPECT_EQ(palette.renkID106.g, 15.0f / 255.0f);
  for (int id : {0, 10, 100, 101, 255})
    EXPECT_EQ(palette.colourOf(static_cast<std::uint8_t>(id)), nullptr) << id;
}

using TextColours = AppearanceTest;

TEST_F(TextColours, ChoosingAnOptionColourReachesThePreviewEveryOptionAndTheIndicator) {
  ayarlar.soruMTNRenkID = 1;
  const std::string questionBefore = hex(ayarlar.soruMetinTXT->color);
  for (int k = 1; k <= 9; ++k) {  // colour 9, the default, comes after the changes
    SCOPED_TRACE("item " + std::to_string(300 + k));
    ayarlar.BTN_MetinRenkAtamasi(300 + k);
    EXPECT_EQ(ayarlar.secenekMTNRenkID, k);
    EXPECT_EQ(hex(ayarlar.secenekTXTRengi), paletteHex(k));
    EXPECT_EQ(hex(ayarlar.secenekMetinTXT->color), paletteHex(k));
    EXPECT_EQ(optionTextsHex(), paletteHex(k));
    EXPECT_EQ(indicatorState(ayarlar.secenekMTNRengiGostergesi), k == 9 ? "default" : "changed");
  }
  EXPECT_EQ(ayarlar.soruMTNRenkID, 1) << "the question text is another choice";
  EXPECT_EQ(hex(ayarlar.soruMetinTXT->color), questionBefore);
}

TEST_F(TextColours, ChoosingAQuestionColourReachesThePreviewTheQuestionAndTheIndicator) {
  ayarlar.secenekMTNRenkID = 9;
  const std::string optionsBefore = optionTextsHex();
  for (int k = 9; k >= 1; --k) {  // colour 1, the default, comes after the changes
    SCOPED_TRACE("item " + std::to_string(400 + k));
    ayarlar.BTN_MetinRenkAtamasi(400 + k);
    EXPECT_EQ(ayarlar.soruMTNRenkID, k);
    EXPECT_EQ(hex(ayarlar.soruTXTRengi), paletteHex(k));
    EXPECT_EQ(hex(ayarlar.soruMetinTXT->color), paletteHex(k));
    EXPECT_EQ(hex(ayarlar.soruMetniTRA->text()->color), paletteHex(k));
    EXPECT_EQ(indicatorState(ayarlar.soruMTNRengiGostergesi), k == 1 ? "default" : "changed");
  }
  EXPECT_EQ(ayarlar.secenekMTNRenkID, 9);
  EXPECT_EQ(optionTextsHex(), optionsBefore);
}

TEST_F(TextColours, ItemIdsBesideTheColoursChangeNothing) {
  ayarlar.BTN_MetinRenkAtamasi(304);
  ayarlar.BTN_MetinRenkAtamasi(405);
  for (int secID : {300, 310, 400, 410, 0, 9, 501}) {
    SCOPED_TRACE(secID);
    ayarlar.BTN_MetinRenkAtamasi(secID);
    EXPECT_EQ(ayarlar.secenekMTNRenkID, 4);
    EXPECT_EQ(ayarlar.soruMTNRenkID, 5);
    EXPECT_EQ(hex(ayarlar.secenekMetinTXT->color), paletteHex(4));
    EXPECT_EQ(hex(ayarlar.soruMetinTXT->color), paletteHex(5));
    EXPECT_EQ(optionTextsHex(), paletteHex(4));
    EXPECT_EQ(hex(ayarlar.soruMetniTRA->text()->color), paletteHex(5));
  }
}

TEST_F(TextColours, ResetsBringBackColourNineForOptionsAndWhiteForTheQuestion) {
  ayarlar.BTN_MetinRenkAtamasi(304);
  ayarlar.BTN_MetinRenkAtamasi(405);
  for (int T : {0, 1, 2, 5, 300}) ayarlar.BTN_MetinVarsayilanAtayici(T);
  EXPECT_EQ(ayarlar.secenekMTNRenkID, 4) << "only 3 and 4 name a page";
  EXPECT_EQ(ayarlar.soruMTNRenkID, 5);

  ayarlar.BTN_MetinVarsayilanAtayici(3);
  EXPECT_EQ(ayarlar.secenekMTNRenkID, 9);
  EXPECT_EQ(optionTextsHex(), "#00424CFF");
  EXPECT_EQ(hex(ayarlar.secenekMetinTXT->color), "#00424CFF");
  EXPECT_EQ(indicatorState(ayarlar.secenekMTNRengiGostergesi), "default");
  EXPECT_EQ(ayarlar.soruMTNRenkID, 5);

  ayarlar.BTN_MetinVarsayilanAtayici(4);
  EXPECT_EQ(ayarlar.soruMTNRenkID, 1);
  EXPECT_EQ(hex(ayarlar.soruMetniTRA->text()->color), "#FFFFFFFF");
  EXPECT_EQ(hex(ayarlar.soruMetinTXT->color), "#FFFFFFFF");
  EXPECT_EQ(indicatorState(ayarlar.soruMTNRengiGostergesi), "default");
}

TEST_F(TextColours, StartOfPlayAppliesTheStoredIdsToTheQuizScreenOnly) {
  ayarlar.secenekMTNRenkID = 4;
  ayarlar.soruMTNRenkID = 7;
  ayarlar.secenekMetinTXT->color = ayarlar.soruMetinTXT->color = Color{0, 0, 0, 1};
  ayarlar.secenekMTNRengiGostergesi.varsayilan->setActive(false);
  ayarlar.secenekMTNRengiGostergesi.degisti->setActive(true);

  ayarlar.BaslangicMetinRenkAtamasi(1);
  EXPECT_EQ(optionTextsHex(), paletteHex(4));
  EXPECT_EQ(hex(ayarlar.secenekTXTRengi), paletteHex(4));
  EXPECT_EQ(hex(ayarlar.soruMetniTRA->text()->color), "#FFFFFFFF") << "the question waits for its own call";
  ayarlar.BaslangicMetinRenkAtamasi(2);
  EXPECT_EQ(hex(ayarlar.soruMetniTRA->text()->color), paletteHex(7));
  EXPECT_EQ(hex(ayarlar.soruTXTRengi), paletteHex(7));

  EXPECT_EQ(hex(ayarlar.secenekMetinTXT->color), "#000000FF") << "previews are the pages' business";
  EXPECT_EQ(hex(ayarlar.soruMetinTXT->color), "#000000FF");
  EXPECT_EQ(indicatorState(ayarlar.secenekMTNRengiGostergesi), "changed") << "indicators too";
  EXPECT_EQ(ayarlar.secenekMTNRenkID, 4);
}

TEST_F(TextColours, StartOfPlayWithFirstLaunchIdsGivesPetrolOptionsAndAWhiteQuestion) {
  // What the scene held must give way to the first-launch ids.
  ayarlar.secenekMTNRenkID = 9;
  ayarlar.soruMTNRenkID = 1;
  ayarlar.seceneklerTRA->child(0)->child(0)->child(0)->text()->color = Color{1, 0, 0, 1};
  ayarlar.soruMetniTRA->text()->color = Color{1, 0, 0, 1};
  ayarlar.BaslangicMetinRenkAtamasi(1);
  ayarlar.BaslangicMetinRenkAtamasi(2);
  EXPECT_EQ(optionTextsHex(), "#00424CFF");
  EXPECT_EQ(hex(ayarlar.soruMetniTRA->text()->color), "#FFFFFFFF");
}

TEST_F(TextColours, StartOfPlayLeavesEverythingForADamagedIdOrAnotherKind) {
  ayarlar.secenekMTNRenkID = 0;
  ayarlar.soruMTNRenkID = 200;
  const std::string options = optionTextsHex(), question = hex(ayarlar.soruMetniTRA->text()->color);
  const std::string optionField = hex(ayarlar.secenekTXTRengi), questionField = hex(ayarlar.soruTXTRengi);
  for (int T : {1, 2, 0, 3}) ayarlar.BaslangicMetinRenkAtamasi(static_cast<std::uint8_t>(T));
  ayarlar.secenekMTNRenkID = 5;
  ayarlar.BaslangicMetinRenkAtamasi(3);  // the numbers of the pages mean nothing here
  EXPECT_EQ(optionTextsHex(), options);
  EXPECT_EQ(hex(ayarlar.soruMetniTRA->text()->color), question);
  EXPECT_EQ(hex(ayarlar.secenekTXTRengi), optionField);
  EXPECT_EQ(hex(ayarlar.soruTXTRengi), questionField);
}

TEST_F(TextColours, OpeningAColourPageColoursItsPreviewFromTheStoredId) {
  ayarlar.secenekMTNRenkID = 9;
  ayarlar.soruMTNRenkID = 5;
  ayarlar.secenekMetinTXT->color = ayarlar.soruMetinTXT->color = Color{0, 0, 0, 1};
  ayarlar.BTN_BuyukAyarSlotlariniAc(3);
  EXPECT_EQ(hex(ayarlar.secenekMetinTXT->color), paletteHex(9));
  EXPECT_EQ(indicatorState(ayarlar.secenekMTNRengiGostergesi), "default");
  EXPECT_EQ(hex(ayarlar.soruMetinTXT->color), "#000000FF") << "page 4 is not open";
  ayarlar.BTN_BuyukAyarSlotlariniAc(4);
  EXPECT_EQ(hex(ayarlar.soruMetinTXT->color), paletteHex(5));
  EXPECT_EQ(indicatorState(ayarlar.soruMTNRengiGostergesi), "changed");
  // Nothing is stored or applied to the quiz screen by looking.
  EXPECT_EQ(hex(ayarlar.soruMetniTRA->text()->color), "#FFFFFFFF");
}

TEST_F(TextColours, ADamagedIdKeepsThePreviewAndShowsTheIndicatorChanged) {
  ayarlar.soruMTNRenkID = 200;
  ayarlar.soruMetinTXT->color = Color{0, 0, 0, 1};
  ayarlar.BTN_BuyukAyarSlotlariniAc(4);
  EXPECT_EQ(hex(ayarlar.soruMetinTXT->color), "#000000FF");
  EXPECT_EQ(indicatorState(ayarlar.soruMTNRengiGostergesi), "changed");
}

}  // namespace
}  // namespace ys::game
