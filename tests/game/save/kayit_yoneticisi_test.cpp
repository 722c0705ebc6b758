// The save manager on the real scene: a first launch, a later launch that finds every record, a record
// gone between launches, the writes a player's changes make, and ids and values out of the usual range.

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "tests/game/save/save_launch.h"

namespace ys::game {
namespace {

using testing::kCategories;
using testing::kNotPlayed;
using testing::kSoldItems;
using testing::Launch;
using testing::playCount;
using testing::questionCount;
using testing::readBack;
using testing::RealScene;
using testing::SavedGame;

using SaveManager = testing::SaveManagerTest;

// ---- Loading ----------------------------------------------------------------------------------------

TEST_F(SaveManager, AFirstLaunchShowsTheDefaultsAndWritesOnlyTheLooksAndTheSound) {
  Launch launch(folder.path());
  EXPECT_EQ(testing::saveNamesIn(folder.path()), (std::vector<std::string>{"902HOAR3.zeq", "YMD2C7SI.zeq"}));
  const SavedGame first = testing::firstLaunchGame();
  EXPECT_EQ(bytes(3), first.stream(3));
  EXPECT_EQ(bytes(5), first.stream(5));

  for (Text* t : {launch.kaynaklar.kategoriAltinMetni, launch.kaynaklar.ayarAltinMetni,
                  launch.kaynaklar.kategoriElmasMetni, launch.kaynaklar.ayarElmasMetni})
    EXPECT_EQ(t->text, "0");
  EXPECT_EQ(launch.line("KaristirVeBaslat"), kNotPlayed);
  EXPECT_EQ(launch.line("GenelKultur"), kNotPlayed);
  for (const char* name : {"PopulerKultur", "Bilim", "Sanat"})
    EXPECT_EQ(launch.panelLook(name), "locked") << name;
  EXPECT_EQ(launch.background(), "ArkaPlan/aPlan01");
  EXPECT_EQ(launch.optionBars(), "StabilBarlar/1");
  EXPECT_EQ(launch.ayarlar.sayacLineTRA->image()->sprite.path, "SayacLineTuru/1");
  EXPECT_EQ(std::tie(launch.ayarlar.secenekMTNRenkID, launch.ayarlar.soruMTNRenkID), std::make_tuple(9, 1));
  EXPECT_FALSE(launch.scene.engine.audioPaused());
  EXPECT_TRUE(launch.ayarlar.sesAktBTN->activeSelf());
  EXPECT_FALSE(launch.ayarlar.sesPasBTN->activeSelf());
  EXPECT_EQ(launch.scene.logCount("True"), 1);
  EXPECT_TRUE(launch.saveProblems().empty());
  EXPECT_TRUE(launch.unlockedItems().empty());
  expectControllersHold(launch, first);
}

TEST_F(SaveManager, ALaterLaunchShowsEveryRecordAsStoredAndRewritesOnlyTheLooksAndTheSound) {
  const SavedGame played = testing::playedGame();
  played.store(folder.path());
  const auto before = testing::contentsOf(folder.path());

  Launch launch(folder.path());
  EXPECT_EQ(launch.kaynaklar.kategoriAltinMetni->text, "12.345");
  EXPECT_EQ(launch.kaynaklar.ayarAltinMetni->text, "12.345");
  EXPECT_EQ(launch.kaynaklar.kategoriElmasMetni->text, "67");
  EXPECT_EQ(launch.kaynaklar.ayarElmasMetni->text, "67");
  EXPECT_EQ(launch.line("KaristirVeBaslat"), playCount(1));
  EXPECT_EQ(launch.line("GenelKultur"), questionCount(2));
  EXPECT_EQ(launch.panelLook("PopulerKultur"), "unlocked");
  EXPECT_EQ(launch.line("PopulerKultur"), questionCount(3));
  EXPECT_EQ(launch.panelLook("Bilim"), "locked");
  EXPECT_EQ(launch.kategoriler.BilimBaslatmaSayisi(), 4) << "counted while locked";
  EXPECT_EQ(launch.panelLook("Sanat"), "unlocked");
  EXPECT_EQ(launch.line("Sanat"), questionCount(5));
  EXPECT_EQ(launch.background(), "ArkaPlan/aPlan03");
  EXPECT_EQ(launch.optionBars(), "StabilBarlar/4");
  EXPECT_EQ(launch.ayarlar.sayacLineTRA->image()->sprite.path, "SayacLineTuru/2");
  EXPECT_EQ(std::tie(launch.ayarlar.secenekMTNRenkID, launch.ayarlar.soruMTNRenkID), std::make_tuple(5, 6));
  EXPECT_TRUE(launch.scene.engine.audioPaused());
  EXPECT_TRUE(launch.ayarlar.sesPasBTN->activeSelf());
  EXPECT_FALSE(launch.ayarlar.sesAktBTN->activeSelf());
  EXPECT_TRUE(launch.ayarlar.muzikAK);
  EXPECT_EQ(launch.unlockedItems(), (std::vector<int>{103, 204, 305, 402, 505}));
  EXPECT_EQ(launch.scene.logCount("False"), 1);
  EXPECT_TRUE(launch.saveProblems().empty());

  // Save ids 3 and 5 are replaced (a new file) with the same bytes; the others are not touched.
  const auto after = testing::contentsOf(folder.path());
  ASSERT_EQ(testing::saveNamesIn(folder.path()).size(), 6u);
  for (int id = 1; id <= 6; ++id) {
    const std::string name = testing::fileNameOf(id) + 1;
    SCOPED_TRACE(name);
    EXPECT_EQ(after.at(name).bytes, before.at(name).bytes);
    EXPECT_EQ(after.at(name).inode != before.at(name).inode, id == 3 || id == 5);
  }
  expectControllersHold(launch, played);
}

TEST_F(SaveManager, EachOwnedItemComesBackAsItsOwnAndIsWrittenAsItsOwn) {
  // Five launches; in launch b the items whose place in the list has bit b set are owned. Any two items
  // differ in some launch, so an item read into or written from another item's flag shows.
  for (int bit = 0; bit < 5; ++bit) {
    SCOPED_TRACE("launch " + std::to_string(bit));
    SavedGame game = testing::playedGame();
    game.items = testing::firstLaunchGame().items;
    std::vector<int> owned;
    for (int place = 1; place <= 28; ++place) {
      if ((place >> bit & 1) == 0) continue;
      owned.push_back(kSoldItems[place - 1]);
      testing::setOwnedIn(game.items, owned.back(), true);
    }
    game.store(folder.path());
    Launch launch(folder.path());
    EXPECT_EQ(launch.unlockedItems(), owned);
    launch.kayit.VeriYaz(6);
    EXPECT_EQ(bytes(6), game.stream(6));
  }
}

TEST_F(SaveManager, ARecordRemovedBetweenLaunchesAloneStartsAgainFromItsDefaults) {
  for (int removed = 1; removed <= 6; ++removed) {
    SCOPED_TRACE("save id " + std::to_string(removed));
    testing::playedGame().store(folder.path());
    std::filesystem::remove(path(removed));
    Launch launch(folder.path());
    // Only the looks and the sound are written at every start; the others wait for their next change.
    EXPECT_EQ(std::filesystem::exists(path(removed)), removed == 3 || removed == 5);
    const SavedGame expected = testing::playedGame().withFirstLaunchRecord(removed);
    expectControllersHold(launch, expected);
  }
}

TEST_F(SaveManager, StoredValuesOfAnySizeAreHandedOnUnchanged) {
  SavedGame odd = testing::playedGame();
  odd.wallet = {std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()};
  odd.counters = {65535, 0, 65535, 0, 65535};
  odd.looks = {200, 201, 0, 255, 77};  // no look, colour or line has these ids
  odd.store(folder.path());
  Launch launch(folder.path());
  EXPECT_EQ(launch.kaynaklar.AltinPROP(), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(launch.kaynaklar.ElmasPROP(), std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(launch.line("KaristirVeBaslat"), playCount(65535));
  const SCAyarlar& a = launch.ayarlar;
  EXPECT_EQ(std::tie(a.arkaPlanID, a.secenekBTNStilID, a.secenekMTNRenkID, a.soruMTNRenkID, a.sayacLineID),
            std::make_tuple(200, 201, 0, 255, 77));
  EXPECT_EQ(launch.background(), "") << "an id that names no file gives no sprite";
  EXPECT_EQ(bytes(3), odd.stream(3)) << "rewritten at the start as loaded";
  expectControllersHold(launch, odd);
}

TEST_F(SaveManager, TheAppearanceControllerStartsBeforeTheSaveManager) {
  // The loading shows the looks and the sound through routines that write through the appearance
  // controller's own reference to the save manager, found in its start handler.
  RealScene scene(folder.path());
  const auto& order = scene.engine.componentsInStartOrder();
  auto positionOf = [&](auto* wanted) {
    for (std::size_t i = 0; i < order.size(); ++i)
      if (order[i] == wanted) return i;
    return order.size();
  };
  const std::size_t appearance = positionOf(&scene.controller<SCAyarlar>());
  const std::size_t save = positionOf(&scene.controller<SCKayitYoneticisi>());
  EXPECT_LT(appearance, save);
  EXPECT_LT(save, order.size());
}

// ---- Writing ----------------------------------------------------------------------------------------

TEST_F(SaveManager, AWriteCarriesEveryCurrentValueOfItsRecord) {
  Launch launch(folder.path());
  launch.kaynaklar.AltinPROP(-5);
  launch.kaynaklar.ElmasPROP(7);
  launch.kategoriler.KaristiripBaslatmaSayisi(11);
  launch.kategoriler.GenelKulturBaslatmaSayisi(12);
  launch.kategoriler.PopulerKulturBaslatmaSayisi(13);
  launch.kategoriler.BilimBaslatmaSayisi(14);
  launch.kategoriler.SanatBaslatmaSayisi(65535);
  SCAyarlar& a = launch.ayarlar;
  std::tie(a.arkaPlanID, a.secenekBTNStilID, a.secenekMTNRenkID, a.soruMTNRenkID, a.sayacLineID) =
      std::make_tuple(2, 3, 4, 5, 200);
  launch.kategoriler.kategoriBilim = true;
  a.sesAK = true;
  a.muzikAK = false;
  for (std::uint8_t id = 1; id <= 5; ++id) launch.kayit.VeriYaz(id);

  const auto w = readBack<KaynakKYon>(path(1));
  EXPECT_EQ(std::tie(w.altinSRC, w.elmasSRC), std::make_tuple(-5, 7));
  const auto c = readBack<KategoriBSayisiKYon>(path(2));
  EXPECT_EQ(std::tie(c.karistiripBaslatma, c.genelKulturBaslatma, c.populerKulturBaslatma, c.bilimBaslatma,
                     c.sanatBaslatma),
            std::make_tuple(11, 12, 13, 14, 65535));
  const auto l = readBack<ArayuzAyarlariKYon>(path(3));
  EXPECT_EQ(std::tie(l.arkaPlanIDKY, l.secenekBTNStilIDKY, l.secenekMTNRenkIDKY, l.soruMTNRenkIDKY,
                     l.sayacLineIDKY),
            std::make_tuple(2, 3, 4, 5, 200));
  const auto u = readBack<KategoriStatuKYon>(path(4));
  EXPECT_EQ(std::tie(u.kategoriPopulerKulturAK, u.kategoriBilimAK, u.kategoriSanatAK),
            std::make_tuple(false, true, false));
  const auto s = readBack<SesKYon>(path(5));
  EXPECT_EQ(std::tie(s.sesAK, s.muzikAK), std::make_tuple(true, false));
}

TEST_F(SaveManager, IdsThatNoRecordHasWriteNothing) {
  testing::playedGame().store(folder.path());
  Launch launch(folder.path());
  const auto before = testing::contentsOf(folder.path());
  const auto logged = launch.scene.engine.log().lines().size();
  launch.kaynaklar.AltinPROP(1);  // a value that a write would carry
  for (int id : {0, 254, 255}) launch.kayit.VeriYaz(static_cast<std::uint8_t>(id));  // no record has these
  EXPECT_EQ(testing::contentsOf(folder.path()), before);
  EXPECT_EQ(launch.scene.engine.log().lines().size(), logged);
}

TEST_F(SaveManager, EachChangeAPlayerMakesReachesItsFileAtOnce) {
  Launch launch(folder.path());
  // A question shown counts in its category and saves the counters.
  ASSERT_TRUE(launch.scene.tap(kCategories + "/GenelKultur/Kontroller/BaslatButonu"));
  EXPECT_EQ(readBack<KategoriBSayisiKYon>(path(2)).genelKulturBaslatma, 1);
  // A collected prize saves the wallet.
  const int right = launch.scene.rightOption();
  ASSERT_NE(right, 0);
  ASSERT_TRUE(launch.scene.tap("/Canvas/Yarisma/Secenekler/Secenek" + std::string(1, char('A' + right - 1))));
  launch.scene.frames(18);  // the 0.3 s reveal
  ASSERT_TRUE(launch.scene.tap("/Canvas/PopUPlar/DogruCevap/Dugmeler/TopluAlButonu"));
  const std::int32_t prize = launch.kaynaklar.AltinPROP();
  EXPECT_GT(prize, 0);
  EXPECT_EQ(readBack<KaynakKYon>(path(1)).altinSRC, prize);

  // A bought category saves its flag and the wallet.
  launch.kaynaklar.AltinPROP(1000 + 1500);
  launch.kategoriler.BTN_KategoriAc(2);
  EXPECT_TRUE(readBack<KategoriStatuKYon>(path(4)).kategoriPopulerKulturAK);
  EXPECT_EQ(readBack<KaynakKYon>(path(1)).altinSRC, 1500);
  // A bought item saves the owned items and the wallet.
  launch.kaynaklar.AltinPROP(2000 + 300);
  launch.ayarlar.BTN_NesneSatinAl(502);
  EXPECT_TRUE(testing::ownedIn(readBack<AyarNesneleriKYon>(path(6)), 502));
  EXPECT_EQ(readBack<KaynakKYon>(path(1)).altinSRC, 300);
  // A chosen look saves the looks; a sound switch saves the sound.
  launch.ayarlar.BTN_ArkaPlanSecici(4);
  EXPECT_EQ(readBack<ArayuzAyarlariKYon>(path(3)).arkaPlanIDKY, 4);
  launch.ayarlar.BTN_SesDegerDegistirici(false);
  EXPECT_FALSE(readBack<SesKYon>(path(5)).sesAK);
}

}  // namespace
}  // namespace ys::game
