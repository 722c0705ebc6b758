// The simulated network of a played game: the worker thread's answers and the full-screen advert.
// Time is handed in: the worker gets its delays from the test, and the advert reads the test's clock.
#include <gtest/gtest.h>

#include <atomic>

#include "platform/adnet/timed_network.h"
#include "tests/platform/adnet/manual_clock.h"
#include "tests/platform/adnet/report_recorder.h"

namespace ys::adnet {
namespace {

using namespace std::chrono_literals;
using test::ReportRecorder;
using Reports = std::vector<std::string>;

constexpr double kFrame = 1.0 / 60;
constexpr Vec2 kScreenCentre{540, 960};
constexpr Vec2 kCloseControl{860, 150};

// A planner that answers every request the same way, counting how often it was asked.
struct FixedPlanner {
  FillPlan plan;
  std::shared_ptr<std::atomic<int>> asked = std::make_shared<std::atomic<int>>(0);
  FillPlan operator()() {
    ++*asked;
    return plan;
  }
};

struct TimedNetworkFixture : ::testing::Test {
  Engine engine{EngineConfig{}};
  test::ManualClock now;
  FixedPlanner planner{{0ms, true}};

  std::unique_ptr<TimedAdNetwork> makeNetwork(UnitIdAcceptance acceptance = {}) {
    TimedNetworkOptions options;
    options.planner = planner;
    options.clock = [this] { return now(); };
    options.advertLength = 5s;
    return std::make_unique<TimedAdNetwork>(engine, std::move(acceptance), std::move(options));
  }
};

TEST_F(TimedNetworkFixture, AFilledRequestIsLoadedFromTheFrameAfterTheWorkerAnswers) {
  auto network = makeNetwork();
  network->load({}, "unit");
  network->waitUntilAnswered();
  EXPECT_FALSE(network->isLoaded()) << "the answer waits in the engine's queue";
  engine.frame(kFrame);
  EXPECT_TRUE(network->isLoaded());
}

TEST_F(TimedNetworkFixture, ANoFillAnswerLeavesNothingLoaded) {
  planner.plan.fills = false;
  auto network = makeNetwork();
  network->load({}, "unit");
  network->waitUntilAnswered();
  engine.frame(kFrame);
  EXPECT_FALSE(network->isLoaded());
}

TEST_F(TimedNetworkFixture, RequestsWithoutAnAcceptedIdNeverReachTheWorker) {
  auto network = makeNetwork(UnitIdAcceptance(std::vector<std::string>{"listed"}));
  network->load({}, std::nullopt);
  network->load({}, "other");
  network->waitUntilAnswered();
  engine.frame(kFrame);
  EXPECT_FALSE(network->isLoaded());
  EXPECT_EQ(*planner.asked, 0);
  EXPECT_EQ(network->requestCount(), 2u);
}

TEST_F(TimedNetworkFixture, ARequestStillWaitingNeitherLoadsNorHoldsUpShuttingDown) {
  planner.plan.delay = 24h;
  auto network = makeNetwork();
  network->load({}, "unit");
  engine.frame(kFrame);
  EXPECT_FALSE(network->isLoaded());
  network.reset();  // returns at once: the stop flag ends the worker's wait
  engine.frame(kFrame);
}

class TimedAdvert : public TimedNetworkFixture {
 protected:
  void SetUp() override {
    // A button of the game under the advert, to see that the advert covers it.
    GameObject& game = engine.addRoot("Game");
    game.setRect({0, 0, 1080, 1920});
    game.addImage();
    Binding count;
    count.invoke = [this] { ++gameTaps; };
    Button& gameButton = game.addButton();
    gameButton.onClick.push_back(count);
    gameButton.keys = {"Escape"};  // the game's own back control, under the advert
    engine.start();

    network = makeNetwork();
    network->load({}, "unit");
    network->waitUntilAnswered();
    engine.frame(kFrame);
    ASSERT_TRUE(network->isLoaded());
    recorder.emplace(network->rewardedVideo());
    network->show();
    ASSERT_NE(network->screen(), nullptr);
  }

  std::string countdown() const { return engine.find("/SimulatedAdvert/Countdown")->text()->text; }

  int gameTaps = 0;
  std::unique_ptr<TimedAdNetwork> network;
  std::optional<ReportRecorder> recorder;
};

TEST_F(TimedAdvert, CoversTheGameAndSwallowsItsTaps) {
  EXPECT_FALSE(network->isLoaded());
  EXPECT_TRUE(network->showing());
  EXPECT_EQ(engine.roots().back()->name(), "SimulatedAdvert");
  EXPECT_FALSE(engine.tap(kScreenCentre).reached());
  EXPECT_EQ(gameTaps, 0);
  EXPECT_EQ(countdown(), "5");
}

TEST_F(TimedAdvert, WatchedToTheEndReportsTheRewardAndThenTheClose) {
  now += 4500ms;
  engine.frame(kFrame);
  EXPECT_EQ(countdown(), "1");
  EXPECT_TRUE(network->screen()->isOpen());

  now += 500ms;
  engine.frame(kFrame);
  EXPECT_FALSE(network->screen()->isOpen());
  EXPECT_TRUE(recorder->reports.empty()) << "reports reach the game at the start of a frame";

  engine.frame(kFrame);
  EXPECT_EQ(recorder->reports, (Reports{"reward", "closed"}));
  EXPECT_FALSE(recorder->offMainThread);
  EXPECT_FALSE(network->showing());
  EXPECT_TRUE(engine.tap(kScreenCentre).reached()) << "the game gets its taps back";
}

TEST_F(TimedAdvert, ClosedBeforeTheEndReportsOnlyTheClose) {
  now += 4900ms;
  engine.frame(kFrame);
  ASSERT_TRUE(engine.tap(kCloseControl).reached());
  EXPECT_FALSE(network->screen()->isOpen());

  now += 1s;  // past the end: a closed advert earns nothing any more
  engine.frame(kFrame);
  engine.frame(kFrame);
  EXPECT_EQ(recorder->reports, Reports{"closed"});
  EXPECT_EQ(gameTaps, 0);
}

TEST_F(TimedAdvert, EscapeClosesItAsATapOnItsCloseControlWouldAndNeverReachesTheGame) {
  now += 1s;
  engine.frame(kFrame);
  engine.keys().pressKey("Escape");
  EXPECT_FALSE(network->screen()->isOpen());
  engine.frame(kFrame);
  EXPECT_EQ(recorder->reports, Reports{"closed"});
  EXPECT_EQ(gameTaps, 0);
}

TEST_F(TimedAdvert, RunsOnItsOwnClockWhileTheGameClockIsFrozen) {
  engine.setTimeScale(0);
  now += 5s;
  engine.frame(kFrame);
  engine.frame(kFrame);
  EXPECT_EQ(recorder->reports, (Reports{"reward", "closed"}));
}

TEST_F(TimedAdvert, ASecondAdvertReusesTheScreen) {
  now += 5s;
  engine.frame(kFrame);
  network->load({}, "unit");
  network->waitUntilAnswered();
  engine.frame(kFrame);
  network->show();
  EXPECT_TRUE(network->screen()->isOpen());
  EXPECT_EQ(countdown(), "5");
  EXPECT_EQ(engine.roots().size(), 2u);
}

TEST_F(TimedAdvert, ANetworkGoneBeforeTheEngineLeavesTheScreenHiddenAndSilent) {
  network.reset();
  now += 5s;
  engine.frame(kFrame);
  engine.frame(kFrame);
  EXPECT_FALSE(engine.find("/SimulatedAdvert")->activeSelf());
  EXPECT_TRUE(recorder->reports.empty());
}

TEST(RandomFillPlanner, WaitsOneToThreeSecondsAndFillsAboutNineInTen) {
  RandomFillPlanner planner(20240611);
  constexpr int kDraws = 20000;
  int filled = 0;
  auto shortest = RandomFillPlanner::kLongest, longest = RandomFillPlanner::kShortest;
  for (int i = 0; i < kDraws; ++i) {
    const FillPlan plan = planner();
    shortest = std::min(shortest, plan.delay);
    longest = std::max(longest, plan.delay);
    filled += plan.fills ? 1 : 0;
  }
  EXPECT_GE(shortest, 1000ms);
  EXPECT_LT(shortest, 1050ms);
  EXPECT_LE(longest, 3000ms);
  EXPECT_GT(longest, 2950ms);
  EXPECT_NEAR(static_cast<double>(filled) / kDraws, 0.9, 0.01);
}

}  // namespace
}  // namespace ys::adnet
