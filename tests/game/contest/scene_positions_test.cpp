// The controllers reach into the scene by child position. These tests hold every position they
// address against the real assets/scene.json, so a moved child fails here and not in a player's hands.

#include <gtest/gtest.h>

#include <string>

#include "game/appearance/ayarlar.h"
#include "game/categories/kategori_islemleri.h"
#include "game/contest/yarisma_islemleri.h"
#include "game/save/kayit_yoneticisi.h"
#include "game/wallet/kaynaklar.h"
#include "tests/game/real_scene.h"

namespace ys::game {
namespace {

using testing::RealScene;

/// The binding of `handler` on the button of `o`, or nullptr.
const Binding* bindingOf(const GameObject& o, const std::string& handler) {
  if (o.button() == nullptr) return nullptr;
  for (const Binding& b : o.button()->onClick)
    if (b.handler == handler) return &b;
  return nullptr;
}

/// The one object under `root` whose button runs `handler` with `arg`, or nullptr.
const GameObject* buttonUnder(const GameObject& root, const std::string& handler, const HandlerArg& arg) {
  if (const Binding* b = bindingOf(root, handler); b && b->arg == arg) return &root;
  for (std::size_t i = 0; i < root.childCount(); ++i)
    if (const GameObject* found = buttonUnder(*root.child(i), handler, arg)) return found;
  return nullptr;
}

GameObject* child(GameObject* o, std::initializer_list<std::size_t> indices) {
  for (std::size_t i : indices) {
    if (o == nullptr) return nullptr;
    o = o->child(i);
  }
  return o;
}

class ScenePositions : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(scene.loaded); }
  RealScene scene;
  SCYarismaIslemleri& contest = scene.controller<SCYarismaIslemleri>();
  SCKaynaklar& wallet = scene.controller<SCKaynaklar>();
  SCKategoriIslemleri& categories = scene.controller<SCKategoriIslemleri>();
  SCAyarlar& appearance = scene.controller<SCAyarlar>();
};

TEST_F(ScenePositions, QuizScreenBadgesAndOptions) {
  GameObject* quiz = contest.yarismaArayuzuGO;
  EXPECT_NE(contest.rozetler.seviye, nullptr) << "level badge";
  EXPECT_NE(contest.rozetler.altin, nullptr) << "gold badge";

  GameObject* options = contest.seceneklerGO;
  EXPECT_EQ(options->parent(), quiz);
  ASSERT_EQ(options->childCount(), 4u) << "options A, B, C and the tap-catcher";
  Text* const texts[] = {contest.secenekMetniA, contest.secenekMetniB, contest.secenekMetniC};
  for (std::size_t i = 0; i < options->childCount(); ++i) {
    SCOPED_TRACE("child " + std::to_string(i) + " of the options panel");
    GameObject* bar = child(options, {i, 0});
    ASSERT_NE(bar, nullptr);
    EXPECT_NE(bar->image(), nullptr);
    ASSERT_NE(bar->child(0), nullptr);
    EXPECT_NE(bar->child(0)->text(), nullptr);
    EXPECT_NE(bar->child(0)->outline(), nullptr);
    if (i < 3) {
      // The reset can only undo the highlight on the very widgets the question is written to.
      EXPECT_EQ(bar->child(0)->text(), texts[i]);
      const Binding* b = bindingOf(*options->child(i), "BTN_SoruCevabiKontrolEdici");
      ASSERT_NE(b, nullptr);
      EXPECT_EQ(b->arg, HandlerArg(static_cast<int>(i) + 1));
    }
  }
  EXPECT_EQ(options->child(3), contest.secenekPaneli.dokunmaPerdesi) << "the tap-catcher follows the options";
  EXPECT_FALSE(options->child(3)->activeSelf()) << "the tap-catcher waits for a tap";
}

TEST_F(ScenePositions, TapCatcherCoversTheWholeQuizScreenFromAbove) {
  GameObject* catcher = contest.secenekPaneli.dokunmaPerdesi;
  EXPECT_EQ(catcher->button(), nullptr) << "a tap on it must go nowhere";
  ASSERT_NE(catcher->image(), nullptr);
  EXPECT_TRUE(catcher->image()->raycastTarget);
  const Rect r = catcher->rect();
  EXPECT_LE(r.x, 0);
  EXPECT_LE(r.y, 0);
  EXPECT_GE(r.x + r.w, 1080);
  EXPECT_GE(r.y + r.h, 1920);
  // Over every control of the quiz screen, the back control included.
  scene.hidePreloader();
  contest.yarismaArayuzuGO->setActive(true);
  catcher->setActive(true);
  int controls = 0;
  scene.engine.forEachObject([&](GameObject& o) {
    if (o.button() == nullptr || !o.activeInHierarchy()) return;
    ++controls;
    EXPECT_EQ(scene.engine.hitTest(o.rect().centre()).hit, catcher) << o.path();
  });
  EXPECT_GE(controls, 4) << "the three options and the back control";
}

TEST_F(ScenePositions, ResultPopUps) {
  // Every part of the tables is there, or the scene would not have loaded; what is held here is what
  // the parts must be to one another and to the other controllers.
  GameObject* popUps = contest.popUPlarGO;
  const DogruPopUp& right = contest.dogruPopUp;
  const YanlisPopUp& wrong = contest.yanlisPopUp;
  EXPECT_EQ(right.pencere->parent(), popUps);
  EXPECT_EQ(wrong.pencere->parent(), popUps);
  EXPECT_EQ(right.odul, wallet.dogruTopKazAltinTXT) << "prize";
  EXPECT_FALSE(right.devam->activeSelf());
  EXPECT_FALSE(right.kupa->activeSelf());
  EXPECT_NE(buttonUnder(*right.devam, "BTN_YarismayaDevam", {}), nullptr)
      << "continue belongs to the levels that have a next one";
  EXPECT_EQ(buttonUnder(*right.kupa, "BTN_YarismayaDevam", {}), nullptr) << "level 7 has no next one";
  EXPECT_NE(buttonUnder(*right.pencere, "BTN_OdulAl", 1), nullptr);

  EXPECT_EQ(wrong.odul, wallet.yanlisTopKazAltinTXT) << "prize";
  GameObject* wrongPopUp = wrong.pencere;
  EXPECT_NE(buttonUnder(*wrongPopUp, "BTN_OdulAl", 2), nullptr);
  EXPECT_EQ(buttonUnder(*wrongPopUp, "BTN_YarismayaDevam", {}), nullptr)
      << "a wrong answer can only be collected";

  EXPECT_EQ(wallet.popUPlarGO, popUps);
}

TEST_F(ScenePositions, NotEnoughGoldPopUpClosesItself) {
  GameObject* notEnough = wallet.yetersizKaynakGO;
  EXPECT_EQ(notEnough->parent(), wallet.popUPlarGO);
  bool closesPopUp = false, closesLayer = false;
  scene.engine.forEachObject([&](GameObject& o) {
    if (o.button() == nullptr) return;
    for (GameObject* p = &o; p != nullptr; p = p->parent())
      if (p == notEnough) {
        for (const Binding& b : o.button()->onClick) {
          closesPopUp = closesPopUp || (b.target == notEnough && !b.value);
          closesLayer = closesLayer || (b.target == wallet.popUPlarGO && !b.value);
        }
      }
  });
  EXPECT_TRUE(closesPopUp);
  EXPECT_TRUE(closesLayer);
}

TEST_F(ScenePositions, LockablePanelsStartLocked) {
  const struct {
    const KategoriPaneli& panel;
    int id;
  } panels[] = {
      {categories.populerKulturPaneli, 2}, {categories.bilimPaneli, 3}, {categories.sanatPaneli, 4}};
  for (const auto& p : panels) {
    SCOPED_TRACE("category " + std::to_string(p.id));
    EXPECT_TRUE(p.panel.kilitAcma->activeSelf());
    EXPECT_FALSE(p.panel.baslatma->activeSelf());
    EXPECT_TRUE(p.panel.kilitliBilgi->activeSelf());
    EXPECT_FALSE(p.panel.acikBilgi->activeSelf());
    // The lock is only what the panel shows: unlock among what hides, start among what shows.
    EXPECT_NE(buttonUnder(*p.panel.kilitAcma, "BTN_KategoriAc", p.id), nullptr);
    EXPECT_NE(buttonUnder(*p.panel.baslatma, "YarismaBaslatmaIslemleri", p.id), nullptr);
    EXPECT_EQ(buttonUnder(*p.panel.kilitAcma, "YarismaBaslatmaIslemleri", p.id), nullptr);
  }
}

TEST_F(ScenePositions, FiveWaysToStart) {
  for (int id = 0; id <= 4; ++id) {
    const GameObject* b = buttonUnder(*contest.kategorilerGO, "YarismaBaslatmaIslemleri", id);
    ASSERT_NE(b, nullptr) << "category " << id;
  }
  EXPECT_EQ(categories.karistirVeBaslatMetni,
            buttonUnder(*contest.kategorilerGO, "YarismaBaslatmaIslemleri", 0)
                ->parent()
                ->parent()
                ->child(2)
                ->text());
}

TEST_F(ScenePositions, AppearanceReferences) {
  ASSERT_NE(child(appearance.kanvas, {1, 0}), nullptr);
  EXPECT_NE(child(appearance.kanvas, {1, 0})->image(), nullptr) << "the background";
  EXPECT_EQ(appearance.seceneklerTRA, contest.seceneklerGO);
  EXPECT_EQ(appearance.soruMetniTRA->text(), contest.soruMetni);
  EXPECT_EQ(appearance.sayacLineTRA->image(), contest.sayacLine);
  GameObject* music = appearance.yarismaMuzikDegeriTRA;
  ASSERT_EQ(music->childCount(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_NE(music->child(i)->music(), nullptr);
    EXPECT_FALSE(music->child(i)->activeSelf()) << "the start-up shows one of them";
  }
  EXPECT_EQ(appearance.secenekTXTRengi, Color::fromBytes(0, 66, 76));
  EXPECT_EQ(appearance.soruTXTRengi, Color::fromBytes(255, 255, 255));
}

TEST_F(ScenePositions, EveryControlIsLargeEnoughForAThumb) {
  scene.engine.forEachObject([](GameObject& o) {
    if (o.button() != nullptr) {
      EXPECT_GE(o.rect().h, 120) << o.path();
    }
  });
}

TEST_F(ScenePositions, StartsOnTheCategoryScreenWithTheControllersInStartOrder) {
  EXPECT_TRUE(contest.kategorilerGO->activeInHierarchy());
  EXPECT_FALSE(contest.yarismaArayuzuGO->activeInHierarchy());
  EXPECT_FALSE(contest.popUPlarGO->activeInHierarchy());
  // The appearance controller finds its companions before the save manager's load writes through them.
  const auto& order = scene.engine.componentsInStartOrder();
  std::size_t ayarlar = order.size(), kayit = order.size();
  for (std::size_t i = 0; i < order.size(); ++i) {
    if (dynamic_cast<SCAyarlar*>(order[i])) ayarlar = i;
    if (dynamic_cast<SCKayitYoneticisi*>(order[i])) kayit = i;
  }
  EXPECT_LT(ayarlar, kayit);
}

}  // namespace
}  // namespace ys::game
