// The preloader's timing from the bar the scene gives it: half a second of waiting, a third of the bar
// a second, and the frame in which it hands over to the start button.

#include "game/startup/on_yukleyici.h"

#include <gtest/gtest.h>

#include "tests/game/real_scene.h"

namespace ys::game {
namespace {

using testing::RealScene;

TEST(Preloader, EndsInTheFrameThatFillsTheBarAndNeverBefore) {
  const struct {
    const char* name;
    float startFill;
    double frameStep;
    int lastWaitingFrame;  // the bar has not moved up to here
    int doneFrame;
  } cases[] = {
      {"empty bar, 60 frames a second: 0.5 s + 3 s", 0, 1.0 / 60, 30, 210},
      {"a full bar ends in the first frame after the wait", 1, 1.0 / 60, 30, 31},
      {"a step past full stops at 1 and ends in that frame", 0.95f, 1.0 / 3, 2, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RealScene scene;
    ASSERT_TRUE(scene.loaded);
    SCOnYukleyici& preloader = scene.controller<SCOnYukleyici>();
    preloader.preUstBar->setFillAmount(c.startFill);
    scene.engine.start();

    scene.frames(c.lastWaitingFrame, c.frameStep);
    EXPECT_EQ(preloader.preUstBar->fillAmount(), c.startFill) << "still waiting";
    scene.frames(c.doneFrame - c.lastWaitingFrame - 1, c.frameStep);
    EXPECT_FALSE(preloader.baslatBTN->activeSelf());
    EXPECT_TRUE(preloader.preGO->activeSelf());

    scene.frames(1, c.frameStep);
    EXPECT_EQ(preloader.preUstBar->fillAmount(), 1.0f);
    EXPECT_TRUE(preloader.baslatBTN->activeSelf());
    EXPECT_FALSE(preloader.preGO->activeSelf());

    // Done for good: nothing of it moves again.
    preloader.preGO->setActive(true);
    preloader.preUstBar->setFillAmount(0.5f);
    scene.frames(60, c.frameStep);
    EXPECT_EQ(preloader.preUstBar->fillAmount(), 0.5f);
    EXPECT_TRUE(preloader.preGO->activeSelf());
  }
}

}  // namespace
}  // namespace ys::game
