#include <gtest/gtest.h>

#include "platform/engine/engine.h"

namespace ys {
namespace {

TEST(GameObject, ActiveInHierarchyNeedsEveryAncestorOn) {
  GameObject root("Root");
  GameObject& a = root.addChild("A");
  GameObject& b = a.addChild("B");
  a.setActive(false);
  EXPECT_TRUE(b.activeSelf());
  EXPECT_FALSE(b.activeInHierarchy());
  a.setActive(true);
  EXPECT_TRUE(b.activeInHierarchy());
  EXPECT_EQ(b.path(), "/Root/A/B");
}

class PathTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameObject& canvas = engine.addRoot("Canvas");
    GameObject& options = canvas.addChild("Secenekler");
    for (const char* n : {"A", "B", "C"}) options.addChild(n).addChild("Metin");
    engine.addRoot("Second");
  }
  Engine engine{EngineConfig{}};
};

TEST_F(PathTest, ResolvesNamesAndChildIndices) {
  struct Case {
    const char* path;
    const char* found;  // nullptr: nothing there
  };
  const Case cases[] = {
      {"/Canvas", "/Canvas"},
      {"/Canvas/Secenekler/#0", "/Canvas/Secenekler/A"},
      {"/Canvas/Secenekler/#2/Metin", "/Canvas/Secenekler/C/Metin"},
      {"/Canvas/#0/#1/#0", "/Canvas/Secenekler/B/Metin"},
      {"/#1", "/Second"},
      {"/Canvas/Secenekler/#3", nullptr},
      {"/Canvas/Secenekler/#", nullptr},
      {"/Canvas/Secenekler/#-1", nullptr},
      {"/Canvas/Secenekler/#1x", nullptr},
      {"/Canvas/Secenekler/#99999999999999999999999", nullptr},
      {"/Canvas//Secenekler", nullptr},
      {"/Canvas/Yok", nullptr},
      {"Canvas", nullptr},
      {"/", nullptr},
      {"", nullptr},
  };
  for (const Case& c : cases) {
    const GameObject* o = engine.find(c.path);
    if (c.found == nullptr) {
      EXPECT_EQ(o, nullptr) << c.path;
    } else {
      ASSERT_NE(o, nullptr) << c.path;
      EXPECT_EQ(o->path(), c.found) << c.path;
    }
  }
}

TEST_F(PathTest, DrawingOrderIsDepthFirstParentBeforeChildren) {
  std::vector<std::string> order;
  engine.forEachObject([&](GameObject& o) { order.push_back(o.name()); });
  EXPECT_EQ(order, (std::vector<std::string>{"Canvas", "Secenekler", "A", "Metin", "B", "Metin", "C", "Metin",
                                             "Second"}));
}

TEST(Widgets, FillAmountStaysWithinZeroAndOne) {
  Image img;
  const std::pair<float, float> cases[] = {{0.25f, 0.25f}, {-0.5f, 0}, {1.5f, 1}, {std::nanf(""), 0}};
  for (const auto& [given, kept] : cases) {
    img.setFillAmount(given);
    EXPECT_EQ(img.fillAmount(), kept) << given;
  }
}

TEST(Engine, PlayingMusicIsTheFirstShownMusicObjectInDrawingOrder) {
  Engine engine{EngineConfig{}};
  GameObject& canvas = engine.addRoot("Canvas");
  GameObject& menu = canvas.addChild("Menu");
  GameObject& quiz = canvas.addChild("Quiz");
  menu.addMusic().clip = "Muzik/Menu";
  quiz.addMusic().clip = "Muzik/Yarisma1";
  EXPECT_EQ(engine.playingMusic(), &menu);
  menu.setActive(false);
  EXPECT_EQ(engine.playingMusic(), &quiz);
  canvas.setActive(false);
  EXPECT_EQ(engine.playingMusic(), nullptr);
}

TEST(Random, RangeIsHalfOpenAndTheSameSeedGivesTheSameSequence) {
  Random a(7), b(7);
  bool sawLow = false, sawHigh = false;
  for (int i = 0; i < 1000; ++i) {
    const int x = a.range(3, 6);
    ASSERT_EQ(x, b.range(3, 6));
    ASSERT_GE(x, 3);
    ASSERT_LT(x, 6);
    sawLow = sawLow || x == 3;
    sawHigh = sawHigh || x == 5;
  }
  EXPECT_TRUE(sawLow && sawHigh);
  EXPECT_EQ(a.range(4, 4), 4) << "an empty range gives its start";
  EXPECT_EQ(a.range(INT32_MIN, INT32_MIN + 1), INT32_MIN);
}

}  // namespace
}  // namespace ys
