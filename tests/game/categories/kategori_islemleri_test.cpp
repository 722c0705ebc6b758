// The category screen on the real scene: its information lines, the unlock purchase and the counters.

#include "game/categories/kategori_islemleri.h"

#include <gtest/gtest.h>

#include <string>

#include "game/wallet/kaynaklar.h"
#include "tests/game/real_scene.h"

namespace ys::game {
namespace {

const std::string kCategories = "/Canvas/Kategoriler";
const std::string kNotEnough = "/Canvas/PopUPlar/YetersizAltin";
const std::string kNotPlayed = "Şimdiye kadar hiç yarışılmadı";

std::string panel(const std::string& name) {
  return kCategories + "/" + name;
}
std::string unlockControl(const std::string& name) {
  return panel(name) + "/Kontroller/AcButonu";
}
std::string startControl(const std::string& name) {
  return panel(name) + "/Kontroller/BaslatButonu";
}
std::string lockedLine(const std::string& name) {
  return panel(name) + "/Bilgi/Kilitli/Satir";
}
std::string unlockedLine(const std::string& name) {
  return panel(name) + "/Bilgi/Acik/Satir";
}
std::string unlockText(const std::string& price) {
  return "Açmak için “<Color=#005F70>" + price + "</color>” Altın gerekir";
}
std::string questionCount(int n) {
  return "Şimdiye kadar “<Color=#FF6000>" + std::to_string(n) + "</color>” soru görüntülendi";
}

class Categories : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(scene.loaded);
    scene.start();
  }
  void giveGold(std::int32_t amount) {
    wallet.AltinPROP(amount);
    wallet.AltinAta();
  }
  bool looksUnlocked(const std::string& name) {
    return !scene.shown(unlockControl(name)) && scene.shown(startControl(name)) &&
           scene.shown(unlockedLine(name)) && !scene.shown(lockedLine(name));
  }
  bool looksLocked(const std::string& name) {
    return scene.shown(unlockControl(name)) && !scene.shown(startControl(name)) &&
           !scene.shown(unlockedLine(name)) && scene.shown(lockedLine(name));
  }

  testing::RealScene scene;
  SCKategoriIslemleri& categories = scene.controller<SCKategoriIslemleri>();
  SCKaynaklar& wallet = scene.controller<SCKaynaklar>();
};

TEST_F(Categories, FirstLaunchLines) {
  EXPECT_EQ(scene.text(panel("KaristirVeBaslat") + "/Bilgi"), kNotPlayed);
  EXPECT_EQ(scene.text(panel("GenelKultur") + "/Bilgi"), kNotPlayed);
  const struct {
    const char* name;
    const char* price;
  } lockable[] = {{"PopulerKultur", "1.000"}, {"Bilim", "5.000"}, {"Sanat", "7.000"}};
  for (const auto& c : lockable) {
    EXPECT_TRUE(looksLocked(c.name)) << c.name;
    EXPECT_EQ(scene.text(lockedLine(c.name)), unlockText(c.price));
  }
}

TEST_F(Categories, ExactlyEnoughGoldUnlocks) {
  giveGold(1000);
  ASSERT_TRUE(scene.tap(unlockControl("PopulerKultur")));
  EXPECT_EQ(wallet.AltinPROP(), 0);
  EXPECT_EQ(scene.text(kCategories + "/UstBar/Altin/Metin"), "0");
  EXPECT_TRUE(categories.kategoriPopulerKultur);
  EXPECT_TRUE(looksUnlocked("PopulerKultur"));
  EXPECT_EQ(scene.text(unlockedLine("PopulerKultur")), kNotPlayed);
  EXPECT_TRUE(looksLocked("Bilim"));
  EXPECT_FALSE(scene.shown(kNotEnough));
  // The start control that took the unlock's place starts a contest in that category.
  ASSERT_TRUE(scene.tap(startControl("PopulerKultur")));
  EXPECT_EQ(scene.text("/Canvas/Yarisma/UstBar/KategoriTag"), "POPÜLER KÜLTÜR");
  EXPECT_EQ(scene.text(unlockedLine("PopulerKultur")), questionCount(1));
}

TEST_F(Categories, OneGoldTooLittleShowsThePriceAndTakesNothing) {
  giveGold(4999);
  ASSERT_TRUE(scene.tap(unlockControl("Bilim")));
  EXPECT_EQ(wallet.AltinPROP(), 4999);
  EXPECT_FALSE(categories.kategoriBilim);
  EXPECT_TRUE(looksLocked("Bilim"));
  EXPECT_TRUE(scene.shown(kNotEnough));
  EXPECT_EQ(scene.text(kNotEnough + "/Miktar/Metin"), "5.000") << "the full price, not what is missing";
}

TEST_F(Categories, UnlockingAgainChargesAgain) {
  giveGold(15000);
  categories.BTN_KategoriAc(4);
  categories.BTN_KategoriAc(4);
  EXPECT_EQ(wallet.AltinPROP(), 1000);
  EXPECT_TRUE(looksUnlocked("Sanat"));
}

TEST_F(Categories, OtherIdsUnlockNothing) {
  giveGold(100000);
  for (int id : {-1, 0, 1, 5}) categories.BTN_KategoriAc(id);
  EXPECT_EQ(wallet.AltinPROP(), 100000);
  EXPECT_FALSE(scene.shown(kNotEnough));
}

TEST_F(Categories, CountersWrapAt65535ToNotPlayed) {
  categories.KaristiripBaslatmaSayisi(65535);
  categories.BTN_BirimRevizeKaristirVeBaslat();
  EXPECT_EQ(categories.KaristiripBaslatmaSayisi(), 0);
  EXPECT_EQ(scene.text(panel("KaristirVeBaslat") + "/Bilgi"), kNotPlayed);
  categories.BTN_BirimRevizeKaristirVeBaslat();
  EXPECT_EQ(scene.text(panel("KaristirVeBaslat") + "/Bilgi"),
            "Şimdiye kadar “<Color=#FF6000>1</color>” defa yarışıldı");
}

TEST_F(Categories, ALockedCategoryCountsButShowsItsPrice) {
  categories.BTN_BirimRevizeSanat();
  EXPECT_EQ(categories.SanatBaslatmaSayisi(), 1);
  EXPECT_EQ(scene.text(lockedLine("Sanat")), unlockText("7.000"));
  categories.kategoriSanat = true;
  categories.SanatStatusu();
  EXPECT_TRUE(looksUnlocked("Sanat"));
  EXPECT_EQ(scene.text(unlockedLine("Sanat")), questionCount(1));
}

}  // namespace
}  // namespace ys::game
