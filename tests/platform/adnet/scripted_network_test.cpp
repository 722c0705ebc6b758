// The simulated network driven step by step, as a scenario script drives it.
#include <gtest/gtest.h>

#include <memory>

#include "platform/adnet/scripted_network.h"
#include "platform/engine/component.h"
#include "tests/platform/adnet/report_recorder.h"

namespace ys::adnet {
namespace {

using test::ReportRecorder;
using Reports = std::vector<std::string>;

const std::optional<std::string> kListed = "unit-listed";
const std::optional<std::string> kUnlisted = "unit-unlisted";

class ScriptedNetwork : public ::testing::Test {
 protected:
  Engine engine{EngineConfig{}};
  ScriptedAdNetwork network{engine, UnitIdAcceptance(std::vector<std::string>{*kListed})};
  RewardedVideo& video = network.rewardedVideo();

  void load(const std::optional<std::string>& id) { video.load(network.buildRequest(), id); }
};

TEST_F(ScriptedNetwork, AnswersTheNewestPendingRequestFirst) {
  load(kListed);
  load(kListed);
  ASSERT_EQ(network.pendingRequests(), 2u);

  EXPECT_TRUE(network.answerNewestRequest(false));
  EXPECT_FALSE(video.isLoaded());
  EXPECT_EQ(network.pendingRequests(), 1u);

  EXPECT_TRUE(network.answerNewestRequest(true));
  EXPECT_TRUE(video.isLoaded());
  EXPECT_FALSE(network.answerNewestRequest(true)) << "nothing is pending any more";
  EXPECT_EQ(network.requestCount(), 2u);
}

TEST_F(ScriptedNetwork, ARequestWithoutAnAcceptedIdNeverFills) {
  for (const auto& id : {std::optional<std::string>{}, kUnlisted, std::optional<std::string>{""}}) {
    load(id);
    EXPECT_TRUE(network.answerNewestRequest(true));
    EXPECT_FALSE(video.isLoaded()) << (id ? "'" + *id + "'" : "no id");
  }
  // The accepted request under a newer rejected one still fills once that one has been answered.
  load(kListed);
  load(kUnlisted);
  EXPECT_TRUE(network.answerNewestRequest(true));
  EXPECT_FALSE(video.isLoaded());
  EXPECT_TRUE(network.answerNewestRequest(true));
  EXPECT_TRUE(video.isLoaded());
}

TEST_F(ScriptedNetwork, RecordsWhatTheLastRequestCameTo) {
  EXPECT_FALSE(network.lastRequest());
  load(kListed);
  EXPECT_EQ(network.lastRequest(), RequestVerdict::Accepted);
  load(std::nullopt);
  EXPECT_EQ(network.lastRequest(), RequestVerdict::NoId);
  load(kUnlisted);
  EXPECT_EQ(network.lastRequest(), RequestVerdict::Rejected);
  EXPECT_EQ(network.requestCount(), 3u);
}

TEST_F(ScriptedNetwork, IsLoadedUntilShownAndShowsOnlyWhatIsLoaded) {
  video.show();
  EXPECT_FALSE(network.showing()) << "nothing loaded, nothing to show";

  load(kListed);
  network.answerNewestRequest(true);
  engine.frame(1.0 / 60);
  EXPECT_TRUE(video.isLoaded()) << "stays loaded over frames";
  video.show();
  EXPECT_FALSE(video.isLoaded());
  EXPECT_TRUE(network.showing());

  ReportRecorder recorder(video);
  network.close();
  EXPECT_FALSE(network.showing());
  EXPECT_EQ(recorder.reports, Reports{"closed"});
}

TEST_F(ScriptedNetwork, DeliversReportsNowWhateverItsState) {
  ReportRecorder recorder(video);
  network.reward();
  network.close();
  network.reward();
  EXPECT_EQ(recorder.reports, (Reports{"reward", "closed", "reward"}));
  EXPECT_FALSE(recorder.offMainThread);
}

// Writes down when the frame's per-frame steps run, to see the reports arrive before them.
struct StepProbe : Component {
  explicit StepProbe(Reports& steps) : log(steps) {}
  void update(float) override { log.push_back("update"); }
  Reports& log;
};

TEST_F(ScriptedNetwork, AReportPostedFromAnotherThreadArrivesOnTheMainThreadAtTheStartOfTheNextFrame) {
  ReportRecorder recorder(video);
  GameObject& root = engine.addRoot("Probe");
  engine.registerComponent(root.addComponent(std::make_unique<StepProbe>(recorder.reports)));
  engine.start();

  network.rewardFromThread();
  network.closeFromThread();
  EXPECT_TRUE(recorder.reports.empty()) << "nothing reaches the game between frames";

  engine.frame(1.0 / 60);
  EXPECT_EQ(recorder.reports, (Reports{"reward", "closed", "update"}));
  EXPECT_FALSE(recorder.offMainThread);
  engine.frame(1.0 / 60);
  EXPECT_EQ(recorder.reports.size(), 4u) << "each report is delivered once";
}

TEST_F(ScriptedNetwork, AClosedReportFromAnotherThreadEndsShowingWhenItArrives) {
  load(kListed);
  network.answerNewestRequest(true);
  video.show();
  network.closeFromThread();
  EXPECT_TRUE(network.showing());
  engine.frame(1.0 / 60);
  EXPECT_FALSE(network.showing());
}

TEST_F(ScriptedNetwork, ACancelledSubscriptionHearsNothing) {
  ReportRecorder kept(video);
  auto dropped = std::make_unique<ReportRecorder>(video);
  ReportRecorder moved(video);
  Subscription handedOn = std::move(moved.reward);

  dropped.reset();  // its handlers point into it: they must be gone with it
  handedOn.cancel();
  network.reward();
  EXPECT_EQ(kept.reports, Reports{"reward"});
  EXPECT_TRUE(moved.reports.empty()) << "the subscription moved out was the one cancelled";
}

TEST_F(ScriptedNetwork, AHandlerMayCancelALaterOneDuringADelivery) {
  std::optional<ReportRecorder> later;
  Subscription first = video.onRewardEarned([&](const RewardedVideo& sender, const Reward&) {
    EXPECT_EQ(&sender, &video);
    later->reward.cancel();
  });
  later.emplace(video);
  network.reward();
  EXPECT_TRUE(later->reports.empty());
}

TEST(ScriptedNetworkLifetime, WorkQueuedOrSubscribedBeforeTheNetworkWentAwayDoesNothing) {
  Engine engine{EngineConfig{}};
  Reports reports;
  Subscription outliving;
  {
    ScriptedAdNetwork network(engine, UnitIdAcceptance{});
    outliving =
        network.onClosed([&](const RewardedVideo&, const AdvertEvent&) { reports.push_back("closed"); });
    network.closeFromThread();
  }
  engine.frame(1.0 / 60);
  outliving.cancel();
  EXPECT_TRUE(reports.empty());
}

}  // namespace
}  // namespace ys::adnet
