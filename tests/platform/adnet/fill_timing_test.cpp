// The fill timer of a build without threads against the worker thread's: one run of load requests,
// adverts shown and watched, played frame by frame on a clock that moves only with the frames, must
// give the same reports at the same frames either way.
#include <gtest/gtest.h>

#include <deque>

#include "platform/adnet/timed_network.h"
#include "tests/platform/adnet/manual_clock.h"
#include "tests/platform/adnet/report_recorder.h"

namespace ys::adnet {
namespace {

using namespace std::chrono_literals;

constexpr double kFrame = 1.0 / 60;
constexpr auto kFrameClock = std::chrono::nanoseconds(1s) / 60;

struct Load {
  int frame;
  FillPlan plan;
};

// "frame: what", for every change of the loaded state and every report.
std::vector<std::string> play(FillTiming timing, const std::vector<Load>& loads, int frames) {
  Engine engine{EngineConfig{}};
  engine.start();
  test::ManualClock now;
  auto plans = std::make_shared<std::deque<FillPlan>>();
  TimedNetworkOptions options;
  options.planner = [plans] {
    const FillPlan plan = plans->front();
    plans->pop_front();
    return plan;
  };
  options.clock = [&now] { return now(); };
  options.fillTiming = timing;
  TimedAdNetwork network(engine, UnitIdAcceptance{}, std::move(options));
  std::vector<std::string> trace;
  int frame = 0;
  const auto note = [&](const std::string& what) { trace.push_back(std::to_string(frame) + ": " + what); };
  const auto reward = network.onRewardEarned([&](const RewardedVideo&, const Reward&) { note("reward"); });
  const auto closed = network.onClosed([&](const RewardedVideo&, const AdvertEvent&) { note("closed"); });

  bool wasLoaded = false;
  for (frame = 0; frame < frames; ++frame) {
    for (const Load& load : loads) {
      if (load.frame != frame) continue;
      plans->push_back(load.plan);
      network.load({}, "unit");
    }
    now += kFrameClock;
    network.waitUntilAnswered();
    engine.frame(kFrame);
    if (network.isLoaded() && !wasLoaded) note("loaded");
    if (network.isLoaded() && !network.showing()) network.show();
    wasLoaded = network.isLoaded();
  }
  return trace;
}

TEST(FillTiming, FramesGiveTheWorkerThreadsReportsAtTheSameFrames) {
  // Answered out of order: the third request falls due first and fills nothing, the second fills
  // while the first advert is on the screen, the first fills after both.
  const std::vector<Load> loads{
      {0, {1500ms, true}}, {30, {600ms, true}}, {40, {200ms, false}}, {400, {0ms, true}}, {401, {2s, true}}};
  const auto threaded = play(FillTiming::workerThread, loads, 900);
  const auto framed = play(FillTiming::frames, loads, 900);
  EXPECT_EQ(framed, threaded);
  // The second request's fill at 1.1 s, the first's at 1.5 s (shown once the first advert closes), a
  // fill with no delay at the frame it was asked for; the last fills while one is already loaded.
  EXPECT_EQ(threaded, (std::vector<std::string>{"66: loaded", "90: loaded", "368: reward", "368: closed",
                                                "400: loaded", "670: reward", "670: closed"}));
}

TEST(FillTiming, ANetworkGoneWhileARequestWaitsLeavesNothingBehindInEitherForm) {
  for (const FillTiming timing : {FillTiming::workerThread, FillTiming::frames}) {
    Engine engine{EngineConfig{}};
    TimedNetworkOptions options;
    options.planner = [] { return FillPlan{24h, true}; };
    options.fillTiming = timing;
    auto network = std::make_unique<TimedAdNetwork>(engine, UnitIdAcceptance{}, std::move(options));
    network->load({}, "unit");
    engine.frame(kFrame);  // the frame form has queued its next look at the clock
    network.reset();       // the worker stops at once; the queued look finds the timer gone
    engine.frame(kFrame);
    engine.frame(kFrame);
  }
}

}  // namespace
}  // namespace ys::adnet
