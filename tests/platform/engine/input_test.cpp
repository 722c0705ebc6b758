#include <gtest/gtest.h>

#include "platform/engine/engine.h"

namespace ys {
namespace {

// A screen with a button under an overlay that can be shown:
//   /Canvas
//     Button  [100,100 200x100]  Image, Button (counts taps)
//       Label                    Text that catches no taps
//     Overlay [0,0 1080x1920]    Image, no Button, hidden at first
class TapTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameObject& canvas = engine.addRoot("Canvas");
    canvas.setRect({0, 0, 1080, 1920});
    button = &canvas.addChild("Button");
    button->setRect({100, 100, 200, 100});
    button->addImage();
    Binding count;
    count.invoke = [this] { ++taps; };
    button->addButton().onClick.push_back(count);
    GameObject& label = button->addChild("Label");
    label.setRect(button->rect());
    label.addText().text = "Tamam";
    overlay = &canvas.addChild("Overlay");
    overlay->setRect({0, 0, 1080, 1920});
    overlay->addImage();
    overlay->setActive(false);
  }

  Engine engine{EngineConfig{}};
  GameObject* button = nullptr;
  GameObject* overlay = nullptr;
  int taps = 0;
  const Vec2 onButton{200, 150};
};

TEST_F(TapTest, ReachesTheButtonUnderThePoint) {
  const TapResult r = engine.tap(onButton);
  EXPECT_EQ(r.hit, button);
  EXPECT_EQ(r.button, button);
  EXPECT_TRUE(r.reached());
  EXPECT_EQ(taps, 1);
}

TEST_F(TapTest, AShownOverlayWithoutAButtonSwallowsTheTap) {
  overlay->setActive(true);
  const TapResult r = engine.tap(onButton);
  EXPECT_EQ(r.hit, overlay);
  EXPECT_EQ(r.button, nullptr);
  EXPECT_FALSE(r.reached());
  EXPECT_EQ(taps, 0);
}

TEST_F(TapTest, AnOverlayThatCatchesNoTapsLetsItThrough) {
  overlay->setActive(true);
  overlay->image()->raycastTarget = false;
  engine.tap(onButton);
  EXPECT_EQ(taps, 1);
}

TEST_F(TapTest, ANonInteractableButtonTakesTheTapAndDoesNothing) {
  button->button()->interactable = false;
  const TapResult r = engine.tap(onButton);
  EXPECT_EQ(r.button, button);
  EXPECT_FALSE(r.reached());
  EXPECT_EQ(taps, 0);
}

TEST_F(TapTest, ATapOnAChildWidgetGoesToTheNearestButtonAbove) {
  GameObject* label = button->findChild("Label");
  label->text()->raycastTarget = true;
  const TapResult r = engine.tap(onButton);
  EXPECT_EQ(r.hit, label);
  EXPECT_EQ(r.button, button);
  EXPECT_EQ(taps, 1);
}

TEST_F(TapTest, HiddenWidgetsAndPointsOutsideCatchNothing) {
  button->setActive(false);
  EXPECT_EQ(engine.tap(onButton).hit, nullptr);
  button->setActive(true);
  EXPECT_EQ(engine.tap({300, 150}).hit, nullptr) << "the right edge is outside";
  EXPECT_EQ(taps, 0);
}

}  // namespace
}  // namespace ys
