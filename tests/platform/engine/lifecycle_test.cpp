#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/engine.h"

namespace ys {
namespace {

// Writes what happens to it into the engine log, so a test reads the order of events back.
class Recorder : public Component {
 public:
  explicit Recorder(std::string name) : name_(std::move(name)) {}
  void start() override { engine().logLine(name_ + " start"); }
  void update(float dt) override {
    engine().logLine(name_ + " update");
    lastDt = dt;
  }
  float lastDt = -1;

 private:
  std::string name_;
};

class LifecycleTest : public ::testing::Test {
 protected:
  Recorder& add(GameObject& o, const std::string& name) {
    auto& r = static_cast<Recorder&>(o.addComponent(std::make_unique<Recorder>(name)));
    engine.registerComponent(r);
    return r;
  }
  std::vector<std::string> takeLog() {
    std::vector<std::string> lines = engine.log().lines();
    logSeen_ = lines.size();
    return lines;
  }
  std::vector<std::string> newLines() {
    const auto& all = engine.log().lines();
    std::vector<std::string> lines(all.begin() + static_cast<std::ptrdiff_t>(logSeen_), all.end());
    logSeen_ = all.size();
    return lines;
  }

  void SetUp() override { engine.log().setEcho(false); }

  Engine engine{EngineConfig{}};
  std::size_t logSeen_ = 0;
};

TEST_F(LifecycleTest, StartsOnceInRegistrationOrderThenUpdatesOnlyActiveObjects) {
  GameObject& root = engine.addRoot("Root");
  GameObject& hidden = root.addChild("Hidden");
  GameObject& shown = root.addChild("Shown");
  add(hidden, "b");  // registered first although drawn later than nothing: registration is start order
  add(shown, "a");
  add(root, "c");
  hidden.setActive(false);

  EXPECT_TRUE(engine.log().lines().empty()) << "nothing starts before start()";
  engine.start();
  engine.start();
  EXPECT_EQ(takeLog(), (std::vector<std::string>{"b start", "a start", "c start"}));

  engine.frame(1.0 / 60);
  EXPECT_EQ(newLines(), (std::vector<std::string>{"a update", "c update"}));
  root.setActive(false);
  engine.frame(1.0 / 60);
  EXPECT_TRUE(newLines().empty()) << "hiding an ancestor stops the steps below it";
}

TEST_F(LifecycleTest, AStartTakenOneComponentAtATimeKeepsTheOrderAndStartsEachOnce) {
  GameObject& root = engine.addRoot("Root");
  add(root, "a");
  add(root, "b");
  add(root, "c");
  EXPECT_TRUE(engine.startNext());
  EXPECT_EQ(takeLog(), (std::vector<std::string>{"a start"}));
  EXPECT_TRUE(engine.started()) << "a start under way counts as started, as inside start()";
  EXPECT_TRUE(engine.startNext());
  EXPECT_FALSE(engine.startNext()) << "none left after the last";
  EXPECT_FALSE(engine.startNext());
  engine.start();
  EXPECT_EQ(newLines(), (std::vector<std::string>{"b start", "c start"}));

  Engine empty{EngineConfig{}};
  EXPECT_FALSE(empty.startNext()) << "an engine without components has nothing to start";
}

TEST_F(LifecycleTest, TimeScaleZeroFreezesGameTimeAndContinuations) {
  Recorder& r = add(engine.addRoot("Root"), "r");
  engine.start();
  int resumed = 0;
  engine.after(0.1f, [&] { ++resumed; });
  engine.setTimeScale(0);
  for (int i = 0; i < 100; ++i) engine.frame(1.0 / 60);
  EXPECT_EQ(r.lastDt, 0.0f) << "the step still runs, with no time";
  EXPECT_EQ(engine.gameTime(), 0.0);
  EXPECT_EQ(resumed, 0);
  engine.setTimeScale(1);
  for (int i = 0; i < 6; ++i) engine.frame(1.0 / 60);
  EXPECT_EQ(resumed, 1);
}

TEST_F(LifecycleTest, TimeScaleScalesTheStep) {
  Recorder& r = add(engine.addRoot("Root"), "r");
  engine.start();
  engine.setTimeScale(0.5f);
  engine.frame(0.1);
  EXPECT_FLOAT_EQ(r.lastDt, 0.05f);
  EXPECT_FLOAT_EQ(engine.deltaTime(), 0.05f);
}

TEST_F(LifecycleTest, RealStepIsClampedToAThirdOfASecond) {
  Recorder& r = add(engine.addRoot("Root"), "r");
  engine.start();
  engine.frame(5.0);
  EXPECT_FLOAT_EQ(r.lastDt, 1.0f / 3.0f);
  engine.setTimeScale(2);
  engine.frame(5.0);
  EXPECT_FLOAT_EQ(r.lastDt, 2.0f / 3.0f) << "the clamp applies to real time, before the scale";
  engine.frame(-1.0);
  EXPECT_EQ(r.lastDt, 0.0f) << "a clock that runs backwards gives no time";
}

TEST_F(LifecycleTest, ContinuationWaitsInGameTimeAcrossFramesOfDifferentLengths) {
  engine.start();
  std::vector<std::string> order;
  engine.after(0.3f, [&] { order.push_back("reveal"); });
  engine.frame(0.1);
  engine.frame(0.15);
  EXPECT_TRUE(order.empty()) << "0.25 s have passed";
  engine.frame(0.04);
  EXPECT_TRUE(order.empty()) << "0.29 s have passed";
  engine.frame(0.02);
  EXPECT_EQ(order, std::vector<std::string>{"reveal"});
  EXPECT_EQ(engine.pendingContinuations(), 0u);
}

TEST_F(LifecycleTest, ContinuationOfThreeTenthsResumesOnThe18thFrameAt60Hz) {
  engine.start();
  int resumedAt = 0;
  engine.after(0.3f, [&] { resumedAt = static_cast<int>(engine.frameCount()); });
  for (int i = 0; i < 30; ++i) engine.frame(1.0 / 60);
  EXPECT_EQ(resumedAt, 18);
}

TEST_F(LifecycleTest, DueContinuationsRunInTheOrderTheyWereAskedAfterTheSteps) {
  add(engine.addRoot("Root"), "r");
  engine.start();
  engine.after(0.2f, [&] { engine.logLine("second"); });
  engine.after(0.1f, [&] { engine.logLine("first"); });
  engine.after(0.1f, [&] {
    engine.logLine("third");
    // Asked for from inside a continuation: never in the same frame.
    engine.after(0, [&] { engine.logLine("next frame"); });
  });
  takeLog();
  engine.frame(0.25);
  EXPECT_EQ(newLines(), (std::vector<std::string>{"r update", "second", "first", "third"}));
  engine.frame(0.01);
  EXPECT_EQ(newLines(), (std::vector<std::string>{"r update", "next frame"}));
}

TEST_F(LifecycleTest, PostsFromAnyThreadRunAtTheStartOfTheNextFrame) {
  add(engine.addRoot("Root"), "r");
  engine.start();
  takeLog();
  std::thread worker([&] { engine.post([&] { engine.logLine("report"); }); });
  worker.join();
  EXPECT_TRUE(newLines().empty()) << "nothing runs until a frame";
  engine.frame(1.0 / 60);
  EXPECT_EQ(newLines(), (std::vector<std::string>{"report", "r update"}));
}

}  // namespace
}  // namespace ys
