// Keys press through the hit test, and the focus walks what a tap would reach.
#include <gtest/gtest.h>

#include "platform/engine/engine.h"

namespace ys {
namespace {

// Two buttons that carry "Return" one over the other, and a third beside them:
//   /Canvas
//     Lower  [100,100 200x100]  keys Return
//     Upper  [100,100 200x100]  keys Return, drawn later (on top)
//     Side   [400,100 200x100]  keys 1
struct Screen {
  Screen() {
    GameObject& canvas = engine.addRoot("Canvas");
    canvas.setRect({0, 0, 1080, 1920});
    lower = &add(canvas, "Lower", {100, 100, 200, 100}, {"Return"});
    upper = &add(canvas, "Upper", {100, 100, 200, 100}, {"Return"});
    side = &add(canvas, "Side", {400, 100, 200, 100}, {"1"});
  }
  GameObject& add(GameObject& parent, const std::string& name, Rect r, std::vector<std::string> keys) {
    GameObject& o = parent.addChild(name);
    o.setRect(r);
    o.addImage();
    Binding b;
    b.invoke = [this, name] { presses += name + " "; };
    o.addButton().onClick.push_back(b);
    o.button()->keys = std::move(keys);
    return o;
  }

  Engine engine{EngineConfig{}};
  GameObject *lower = nullptr, *upper = nullptr, *side = nullptr;
  std::string presses;
};

class KeyInputTest : public ::testing::Test, public Screen {};

TEST_F(KeyInputTest, TheTopmostReachableCarrierWinsAndWhatBlocksATapBlocksTheKey) {
  struct Case {
    const char* name;
    std::function<void(Screen&)> setUp;
    const char* key;
    const char* pressed;
  };
  const Case cases[] = {
      {"topmost of two carriers", [](Screen&) {}, "return", "Upper "},
      {"the upper hidden: the lower", [](Screen& s) { s.upper->setActive(false); }, "Return", "Lower "},
      {"the upper cannot be pressed: it still covers",
       [](Screen& s) { s.upper->button()->interactable = false; }, "Return", ""},
      {"a key nobody carries", [](Screen&) {}, "Escape", ""},
      {"the side one", [](Screen&) {}, "1", "Side "},
  };
  for (const Case& c : cases) {
    Screen screen;
    c.setUp(screen);
    screen.engine.keys().pressKey(c.key);
    EXPECT_EQ(screen.presses, c.pressed) << c.name;
  }
}

TEST_F(KeyInputTest, TheFocusShowsAfterAKeyWalksRoundAndHidesOnATap) {
  EXPECT_EQ(engine.keys().shownFocus(), nullptr);
  engine.keys().pressKey("Tab");
  EXPECT_EQ(engine.keys().shownFocus(), upper) << "lands on the Enter control, shown, not moved";
  engine.keys().pressKey("Tab");
  EXPECT_EQ(engine.keys().shownFocus(), side);
  engine.keys().pressKey("Tab");
  EXPECT_EQ(engine.keys().shownFocus(), upper) << "round again; the covered lower is never reached";
  engine.keys().pressKey("Tab", true);
  EXPECT_EQ(engine.keys().shownFocus(), side);
  engine.keys().pressKey("Space");
  EXPECT_EQ(presses, "Side ");
  engine.tap({150, 150});
  EXPECT_EQ(engine.keys().shownFocus(), nullptr);
  side->setActive(false);
  engine.keys().pressPad("dpdown");
  EXPECT_EQ(engine.keys().shownFocus(), upper) << "the focused control went: the focus lands again";
}

TEST(KeyNames, SdlNamesAreKnownAndOthersAreNot) {
  for (const char* name :
       {"1", "A", "Z", "Keypad 3", "Return", "Keypad Enter", "Escape", "AC Back", "F12", "M"})
    EXPECT_TRUE(isKeyName(name)) << name;
  for (const char* name : {"", "a1", "Enter", "Keypad", "Keypad 10", "F13", "F0", "Tab", "Esc"})
    EXPECT_FALSE(isKeyName(name)) << name;
}

}  // namespace
}  // namespace ys
