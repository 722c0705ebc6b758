// The sprites a shown scene holds one step from the screen: what a page decodes ahead.
#include "platform/render/waiting_sprites.h"

#include <gtest/gtest.h>

#include "platform/engine/engine.h"

namespace ys::render {
namespace {

GameObject& withSprite(GameObject& o, const std::string& sprite) {
  o.addImage().sprite.path = sprite;
  return o;
}

TEST(WaitingSprites, HiddenUnderShownAndDrainedInDrawingOrderEachOnce) {
  Engine engine{EngineConfig{}};
  GameObject& screen = withSprite(engine.addRoot("Screen"), "Back/1");  // shown: not waiting
  GameObject& bar = withSprite(screen.addChild("Bar"), "Bar/Fill");
  bar.image()->setFillAmount(0);  // drained: waits for its fill
  GameObject& start = withSprite(screen.addChild("Start"), "Button/Orange");
  start.setActive(false);  // off under a shown parent: one switch away
  GameObject& icon = withSprite(start.addChild("Icon"), "Icon/Play");  // deeper under it: not one step away
  GameObject& popUp = screen.addChild("PopUp");                        // off, no picture of its own
  popUp.setActive(false);
  withSprite(popUp.addChild("Panel"), "Panel/1");
  GameObject& again = withSprite(screen.addChild("Again"), "Button/Orange");
  again.setActive(false);
  GameObject& hiddenRoot = withSprite(engine.addRoot("Hidden"), "Back/2");
  hiddenRoot.setActive(false);  // a root that is off lies under nothing shown
  withSprite(hiddenRoot.addChild("Under"), "Icon/Under");

  EXPECT_EQ(waitingSprites(engine), (std::vector<std::string>{"Bar/Fill", "Button/Orange"}));

  start.setActive(true);  // shown now: its own picture is drawn, what is off under it waits
  icon.setActive(false);
  EXPECT_EQ(waitingSprites(engine), (std::vector<std::string>{"Bar/Fill", "Icon/Play", "Button/Orange"}));
}

}  // namespace
}  // namespace ys::render
