// The appearance controller reaches into the settings screen and the quiz screen by child position and
// relies on the scene's bindings. These tests hold those positions and bindings against the real
// assets/scene.json, so a moved child fails here and not in a player's hands.

#include <gtest/gtest.h>

#include <string>

#include "tests/game/appearance/appearance_scene.h"

namespace ys::game {
namespace {

using testing::indicatorState;
using testing::RealScene;

bool isUnder(const GameObject* o, const GameObject* ancestor) {
  for (; o != nullptr; o = o->parent())
    if (o == ancestor) return true;
  return false;
}

/// The objects under `root` (itself included) whose button runs `handler` with `arg`.
int countButtons(const GameObject& root, const std::string& handler, const HandlerArg& arg) {
  int n = 0;
  if (root.button() != nullptr)
    for (const Binding& b : root.button()->onClick) n += b.handler == handler && b.arg == arg ? 1 : 0;
  for (std::size_t i = 0; i < root.childCount(); ++i) n += countButtons(*root.child(i), handler, arg);
  return n;
}

bool hasSetActive(const GameObject& o, const GameObject* target, bool value) {
  for (const Binding& b : o.button()->onClick)
    if (b.target == target && b.value == value) return true;
  return false;
}

bool runs(const GameObject& o, const std::string& handler) {
  for (const Binding& b : o.button()->onClick)
    if (b.handler == handler) return true;
  return false;
}

class SettingsScene : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(scene.loaded);
    scene.hidePreloader();
  }
  GameObject* page(int k) const { return ayarlar.ayarSayfalari.at(k); }

  RealScene scene;
  SCAyarlar& ayarlar = scene.controller<SCAyarlar>();
  SCKaynaklar& wallet = scene.controller<SCKaynaklar>();
};

struct Group {
  int number;
  GameObject* SCAyarlar::*list;
  NesneListesi SCAyarlar::*parts;
  int variants;
  int defaultLook;
  const char* chooseHandler;
  int chooseArgBase;  // the choose control of look k passes base + k
};

const Group kGroups[] = {
    {1, &SCAyarlar::arkaplanNesneleri, &SCAyarlar::arkaplanListesi, 5, 1, "BTN_ArkaPlanSecici", 0},
    {2, &SCAyarlar::secenekBTNStilNesneleri, &SCAyarlar::secenekBTNStilListesi, 5, 1,
     "BTN_SecenekBTNStilSecici", 0},
    {3, &SCAyarlar::secenekMTNRenkNesneleri, &SCAyarlar::secenekMTNRenkListesi, 9, 9, "BTN_MetinRenkAtamasi",
     300},
    {4, &SCAyarlar::soruMTNRenkNesneleri, &SCAyarlar::soruMTNRenkListesi, 9, 1, "BTN_MetinRenkAtamasi", 400},
    {5, &SCAyarlar::geriSSNesneleri, &SCAyarlar::geriSSListesi, 5, 1, "BTN_GeriSSayaciSecici", 0},
};

// Each entry: its choose control, and for a sold item the lock elements of its list's table (the loader
// has found them in place), which are the entry's own, cover the choose control, swallow its taps and
// carry the one buy control of the item.
TEST_F(SettingsScene, ItemListsEntriesAndLockElements) {
  scene.at(testing::kSettings).setActive(true);
  ayarlar.kucukAyarSlotlari->setActive(false);
  ayarlar.buyukAyarSlotlari->setActive(true);
  for (const Group& g : kGroups) {
    GameObject* list = ayarlar.*g.list;
    ASSERT_EQ(list->childCount(), static_cast<std::size_t>(g.variants)) << "group " << g.number;
    EXPECT_EQ(list->parent(), page(g.number));
    page(g.number)->setActive(true);
    for (int k = 1; k <= g.variants; ++k) {
      const int item = g.number * 100 + k;
      SCOPED_TRACE("item " + std::to_string(item));
      GameObject* entry = list->child(static_cast<std::size_t>(k - 1));
      GameObject* choose = entry->findChild("SecButonu");
      ASSERT_NE(choose, nullptr);
      ASSERT_EQ(countButtons(*choose, g.chooseHandler, g.chooseArgBase + k), 1);
      const std::vector<GameObject*>& locks = (ayarlar.*g.parts).kilitleri(k);
      if (k == g.defaultLook) {
        EXPECT_TRUE(locks.empty());
        EXPECT_EQ(countButtons(*entry, "BTN_NesneSatinAl", item), 0) << "a default is not sold";
        EXPECT_EQ(scene.engine.hitTest(choose->rect().centre()).button, choose);
        continue;
      }
      ASSERT_FALSE(locks.empty());
      int buyControls = 0;
      for (GameObject* lock : locks) {
        EXPECT_EQ(lock->parent(), entry);
        EXPECT_TRUE(lock->activeSelf()) << "the scene starts with nothing bought";
        EXPECT_FALSE(isUnder(choose, lock));
        buyControls += countButtons(*lock, "BTN_NesneSatinAl", item);
      }
      EXPECT_EQ(buyControls, 1);
      EXPECT_EQ(countButtons(*entry, "BTN_NesneSatinAl", item), 1);

      const TapResult locked = scene.engine.hitTest(choose->rect().centre());
      EXPECT_FALSE(locked.reached());
      EXPECT_TRUE(isUnder(locked.hit, locks.front())) << "the veil is on top of the choose control";
      for (GameObject* lock : locks) lock->setActive(false);
      EXPECT_EQ(scene.engine.hitTest(choose->rect().centre()).button, choose);
    }
    page(g.number)->setActive(false);
  }
}

TEST_F(SettingsScene, ColourSwatchesAreThePaletteColours) {
  const char* const palette[] = {"#FFFFFFFF", "#999999FF", "#4C4C4CFF", "#B133FFFF", "#6A1F99FF",
                                 "#350F4CFF", "#00DDFFFF", "#008599FF", "#00424CFF"};
  for (GameObject* list : {ayarlar.secenekMTNRenkNesneleri, ayarlar.soruMTNRenkNesneleri})
    for (std::size_t i = 0; i < 9; ++i) {
      const Image* swatch = list->child(i)->child(0)->image();
      ASSERT_NE(swatch, nullptr);
      EXPECT_EQ(swatch->sprite.path, "Ikon/Renk");
      EXPECT_EQ(testing::hex(swatch->color), palette[i]) << list->path() << " entry " << i;
    }
}

TEST_F(SettingsScene, PanelsPagesPreviewsAndIndicators) {
  GameObject* settings = &scene.at(testing::kSettings);
  EXPECT_FALSE(settings->activeSelf());
  EXPECT_EQ(ayarlar.kucukAyarSlotlari->parent(), settings);
  EXPECT_EQ(ayarlar.buyukAyarSlotlari->parent(), settings);
  EXPECT_TRUE(ayarlar.kucukAyarSlotlari->activeSelf());
  EXPECT_FALSE(ayarlar.buyukAyarSlotlari->activeSelf());
  ASSERT_EQ(ayarlar.buyukAyarSlotlari->childCount(), 6u) << "a placeholder and pages 1 to 5";
  for (int k = 1; k <= 5; ++k) EXPECT_FALSE(page(k)->activeSelf()) << "page " << k;

  EXPECT_TRUE(isUnder(ayarlar.secenekBTNStiliDenemeBTN, page(2)));
  EXPECT_NE(ayarlar.secenekBTNStiliDenemeBTN->image(), nullptr);
  EXPECT_TRUE(isUnder(
      scene.engine.find(testing::kSettings + "/BuyukAyarSlotlari/SecenekYazisi/Onizleme/Metin"), page(3)));
  EXPECT_EQ(scene.at(testing::kLargePanel + "/SecenekYazisi/Onizleme/Metin").text(), ayarlar.secenekMetinTXT);
  EXPECT_EQ(scene.at(testing::kLargePanel + "/SoruYazisi/Onizleme/Metin").text(), ayarlar.soruMetinTXT);

  const VarsayilanGostergesi* const pageParts[] = {
      &ayarlar.ayarVarsayilanGostergesi, &ayarlar.secenekBTNStiliGostergesi,
      &ayarlar.secenekMTNRengiGostergesi, &ayarlar.soruMTNRengiGostergesi, &ayarlar.geriSSStiliGostergesi};
  const VarsayilanGostergesi* const smallParts[] = {
      &ayarlar.kASArkaPVarsayilanGostergesi, &ayarlar.kASSecenekBTNStiliGostergesi,
      &ayarlar.kASSecenekMTNRengiGostergesi, &ayarlar.kASSoruMTNRengiGostergesi,
      &ayarlar.kASGeriSSStiliGostergesi};
  GameObject* const pageIndicators[] = {ayarlar.ayarVarsayilanBTNTRA, ayarlar.secenekBTNStiliBTNTRA,
                                        ayarlar.secenekMTNRengiBTNTRA, ayarlar.soruMTNRengiBTNTRA,
                                        ayarlar.geriSSStiliBTNTRA};
  GameObject* const smallIndicators[] = {ayarlar.kASArkaPVarsayilanBTNTRA, ayarlar.kASSecenekBTNStiliBTNTRA,
                                         ayarlar.kASSecenekMTNRengiBTNTRA, ayarlar.kASSoruMTNRengiBTNTRA,
                                         ayarlar.kASGeriSSStiliBTNTRA};
  for (int k = 1; k <= 5; ++k) {
    SCOPED_TRACE("page " + std::to_string(k));
    for (const VarsayilanGostergesi* parts : {pageParts[k - 1], smallParts[k - 1]})
      EXPECT_EQ(indicatorState(*parts), "default");
    EXPECT_EQ(pageParts[k - 1]->varsayilan->parent(), pageIndicators[k - 1]);
    EXPECT_EQ(smallParts[k - 1]->degisti->parent(), smallIndicators[k - 1]);
    EXPECT_TRUE(isUnder(pageIndicators[k - 1], page(k)));
    EXPECT_TRUE(isUnder(smallIndicators[k - 1], ayarlar.kucukAyarSlotlari));
    EXPECT_EQ(countButtons(*ayarlar.kucukAyarSlotlari, "BTN_BuyukAyarSlotlariniAc", k), 1);
  }
}

TEST_F(SettingsScene, EveryPageHasItsResetAndACloseControlBackToTheSmallPanel) {
  const char* const resets[] = {"BTN_ArayuzVarsayilani", "BTN_SecenekBTNStilVarsayilani",
                                "BTN_MetinVarsayilanAtayici", "BTN_MetinVarsayilanAtayici",
                                "BTN_GeriSSVarsayilanAtayici"};
  const HandlerArg resetArgs[] = {{}, {}, 3, 4, {}};
  for (int k = 1; k <= 5; ++k) {
    SCOPED_TRACE("page " + std::to_string(k));
    EXPECT_EQ(countButtons(*page(k), resets[k - 1], resetArgs[k - 1]), 1);
    int closers = 0;
    scene.engine.forEachObject([&](GameObject& o) {
      if (!isUnder(&o, page(k)) || o.button() == nullptr) return;
      if (hasSetActive(o, page(k), false) && hasSetActive(o, ayarlar.buyukAyarSlotlari, false) &&
          hasSetActive(o, ayarlar.kucukAyarSlotlari, true) && runs(o, "BTN_KucukAyarSlotuBTNDegerleri"))
        ++closers;
    });
    EXPECT_EQ(closers, 1);
  }
}

TEST_F(SettingsScene, WayInWayOutBalancesAndSound) {
  GameObject* settings = &scene.at(testing::kSettings);
  GameObject* categories = &scene.at(testing::kCategories);
  const GameObject& way = scene.at(testing::kCategories + "/UstBar/AyarlarButonu");
  EXPECT_TRUE(hasSetActive(way, categories, false));
  EXPECT_TRUE(hasSetActive(way, settings, true));
  EXPECT_TRUE(runs(way, "BTN_KucukAyarSlotuBTNDegerleri"));
  const GameObject& back = scene.at(testing::kSettings + "/UstBar/GeriButonu");
  EXPECT_TRUE(hasSetActive(back, settings, false));
  EXPECT_TRUE(hasSetActive(back, categories, true));

  EXPECT_TRUE(isUnder(scene.engine.find(testing::kSettings + "/UstBar/Altin/Metin"), settings));
  EXPECT_EQ(scene.at(testing::kSettings + "/UstBar/Altin/Metin").text(), wallet.ayarAltinMetni);
  EXPECT_EQ(scene.at(testing::kSettings + "/UstBar/Elmas/Metin").text(), wallet.ayarElmasMetni);

  EXPECT_TRUE(isUnder(ayarlar.sesAktBTN, settings));
  EXPECT_TRUE(isUnder(ayarlar.sesPasBTN, settings));
  EXPECT_EQ(countButtons(*ayarlar.sesAktBTN, "BTN_SesDegerDegistirici", false), 1) << "on: tap to silence";
  EXPECT_EQ(countButtons(*ayarlar.sesPasBTN, "BTN_SesDegerDegistirici", true), 1);
  EXPECT_TRUE(ayarlar.sesAktBTN->activeSelf()) << "the first launch has sound";
  EXPECT_FALSE(ayarlar.sesPasBTN->activeSelf());
}

TEST_F(SettingsScene, QuizScreenPartsTheLooksReach) {
  EXPECT_NE(ayarlar.sayacLineTRA->image(), nullptr);
  EXPECT_NE(ayarlar.soruMetniTRA->text(), nullptr);
  EXPECT_EQ(ayarlar.arkaPlanTutucu.tutucu->parent(), ayarlar.kanvas);
  for (std::size_t i = 0; i < ayarlar.seceneklerTRA->childCount(); ++i) {
    EXPECT_NE(ayarlar.seceneklerTRA->child(i)->child(0)->image(), nullptr) << "bar of option " << i;
    EXPECT_NE(ayarlar.seceneklerTRA->child(i)->child(0)->child(0)->text(), nullptr) << "text of option " << i;
  }
  GameObject* music = ayarlar.yarismaMuzikDegeriTRA;
  ASSERT_EQ(music->childCount(), 2u);
  EXPECT_EQ(ayarlar.yarismaMuzikleri.birinci->music()->clip, "Muzik/Yarisma1");
  EXPECT_EQ(ayarlar.yarismaMuzikleri.ikinci->music()->clip, "Muzik/Yarisma2");
  EXPECT_FALSE(ayarlar.yarismaMuzikleri.birinci->activeSelf());
  EXPECT_FALSE(ayarlar.yarismaMuzikleri.ikinci->activeSelf());
  EXPECT_TRUE(isUnder(music, &scene.at("/Canvas/Yarisma")));
  EXPECT_NE(scene.controller<SCRenkler>().colourOf(1), nullptr);
}

}  // namespace
}  // namespace ys::game
