// Motion on unscaled frame time: an ease-in when shown, a sink while pressed, a pulse when the image
// takes its sprite, all at rest under the reduced-motion setting and never where taps land.
#include "platform/engine/motion_clock.h"

#include <gtest/gtest.h>

#include "platform/engine/engine.h"

namespace ys {
namespace {

constexpr double kFrame = 1.0 / 60;

struct Scene {
  Engine engine{EngineConfig{}};
  GameObject& popUp = engine.addRoot("PopUp");
  GameObject& button = popUp.addChild("Button");
  GameObject& bar = popUp.addChild("Bar");

  Scene() {
    popUp.setRect({100, 100, 800, 800});
    popUp.addMotion().easeIn = true;
    button.setRect({200, 700, 400, 140});
    button.addImage();
    button.addButton();
    button.addMotion().sink = true;
    bar.addImage().sprite.path = "Bar/1";
    bar.addMotion().pulseOnSprite = "Bar/Right";
    popUp.setActive(false);
    engine.frame(kFrame);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.frame(kFrame);
  }
  Pose pose(const GameObject& o) const { return engine.motion().poseOf(o); }
};

TEST(MotionClock, EaseInRunsOnRealTimeWhileTheGameClockStandsStill) {
  Scene s;
  s.engine.setTimeScale(0);  // a result pop-up holds the game clock
  const double gameTime = s.engine.gameTime();
  s.popUp.setActive(true);
  EXPECT_EQ(s.pose(s.popUp).alpha, 0) << "shown, not yet a frame old";
  s.frames(1);
  const Pose early = s.pose(s.popUp);
  s.frames(4);
  const Pose later = s.pose(s.popUp);
  EXPECT_LT(early.scale, later.scale);
  EXPECT_LT(early.alpha, later.alpha);
  EXPECT_GE(early.scale, MotionClock::kEaseInFromScale);
  s.frames(8);  // past 0.18 s
  EXPECT_EQ(s.pose(s.popUp), Pose{});
  EXPECT_EQ(s.engine.gameTime(), gameTime) << "the game clock did not move";

  // Hidden and shown again: it eases in again.
  s.popUp.setActive(false);
  s.frames(1);
  s.popUp.setActive(true);
  s.frames(1);
  EXPECT_LT(s.pose(s.popUp).alpha, 1);
}

TEST(MotionClock, TapsLandOnTheRestingRectangleDuringAnEaseIn) {
  Scene s;
  s.popUp.setActive(true);
  s.frames(1);
  // The button's resting left edge is at 200; drawn at its parent's scale about (500, 500) it
  // starts further right. A tap just inside the resting edge reaches it.
  ASSERT_LT(s.pose(s.popUp).scale, 0.97f);
  EXPECT_TRUE(s.engine.tap({205, 770}).reached());
}

TEST(MotionClock, AButtonSinksWhileHeldAndForAMomentAfterATap) {
  Scene s;
  s.popUp.setActive(true);
  s.frames(20);
  EXPECT_EQ(s.pose(s.button), Pose{});
  s.engine.setHeldButton(&s.button);
  EXPECT_EQ(s.pose(s.button).scale, MotionClock::kSinkScale);
  s.frames(30);
  EXPECT_EQ(s.pose(s.button).scale, MotionClock::kSinkScale) << "held as long as the finger stays";
  s.engine.setHeldButton(nullptr);
  EXPECT_EQ(s.pose(s.button), Pose{});

  s.engine.tap({400, 770});  // a tap with no press before it, as a script gives it
  EXPECT_EQ(s.pose(s.button).scale, MotionClock::kSinkScale);
  s.frames(7);
  EXPECT_EQ(s.pose(s.button), Pose{});
}

TEST(MotionClock, ABarPulsesOnceEachTimeItTakesItsSprite) {
  Scene s;
  s.popUp.setActive(true);
  s.frames(20);
  s.bar.image()->sprite.path = "Bar/Right";
  s.frames(5);
  EXPECT_GT(s.pose(s.bar).scale, 1);
  s.frames(30);
  EXPECT_EQ(s.pose(s.bar), Pose{}) << "once, although the sprite stays";
  s.bar.image()->sprite.path = "Bar/1";
  s.frames(1);
  s.bar.image()->sprite.path = "Bar/Right";
  s.frames(5);
  EXPECT_GT(s.pose(s.bar).scale, 1) << "again when it takes the sprite again";
}

TEST(MotionClock, ReducedMotionRestsEverything) {
  Scene s;
  s.engine.setReducedMotion(true);
  s.popUp.setActive(true);
  s.bar.image()->sprite.path = "Bar/Right";
  s.frames(1);
  s.engine.setHeldButton(&s.button);
  for (const GameObject* o : {&s.popUp, &s.button, &s.bar}) EXPECT_EQ(s.pose(*o), Pose{}) << o->name();
}

}  // namespace
}  // namespace ys
