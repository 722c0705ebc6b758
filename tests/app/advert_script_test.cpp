// The advert commands of the scenario language: their checks, what they do and what they say.
#include <gtest/gtest.h>

#include "app/advert_script.h"
#include "tests/platform/adnet/report_recorder.h"
#include "tests/support/error_of.h"

namespace ys::adnet {
namespace {

using Reports = std::vector<std::string>;

// The fixture's network accepts this id and no other, so a test gets a rejected request by loading
// anything else. Its "ca-app" start is what the last test searches the messages for.
const std::string kSecretId = "ca-app-pub-0000000000000000/1234567890";

// errorOf gives an empty optional for success, so EXPECT_FALSE here means the word was accepted.
TEST(AdvertScriptChecks, RefuseUnknownWordsBeforeTheScriptRuns) {
  for (const char* verb : {"loaded", "no-fill", "reward", "close", "reward-thread", "close-thread"})
    EXPECT_FALSE(ys::test::errorOf(checkAdsCommand(verb, true))) << verb;
  EXPECT_TRUE(ys::test::errorOf(checkAdsCommand("load")));

  // A build without threads refuses only the words that need one, and says why.
  for (const char* verb : {"loaded", "no-fill", "reward", "close"})
    EXPECT_FALSE(ys::test::errorOf(checkAdsCommand(verb, false)));
  for (const char* verb : {"reward-thread", "close-thread"})
    EXPECT_EQ(ys::test::errorOf(checkAdsCommand(verb, false)),
              "this build has no threads: 'ads " + std::string(verb) +
                  "' cannot post a report from another thread");

  // The twenty nines are above 18446744073709551615, the largest 64-bit count, so they must be
  // refused, not wrapped or cut.
  struct Case {
    const char* property;
    const char* value;
    bool valid;
  };
  for (const Case& c :
       {Case{"requests", "0", true}, Case{"requests", "12", true}, Case{"requests", "-1", false},
        Case{"requests", "two", false}, Case{"requests", "99999999999999999999", false},
        Case{"last-request", "accepted", true}, Case{"last-request", "rejected", true},
        Case{"last-request", "no-id", true}, Case{"last-request", "none", false},
        Case{"showing", "true", true}, Case{"showing", "yes", false}, Case{"loaded", "true", false}})
    EXPECT_EQ(!ys::test::errorOf(checkAdsExpectation(c.property, c.value)), c.valid)
        << c.property << " " << c.value;
}

class AdvertScript : public ::testing::Test {
 protected:
  // The order of these members matters: the network is built on the engine and the recorder on the
  // network's rewarded video, and they are destroyed in reverse.
  Engine engine{EngineConfig{}};
  ScriptedAdNetwork network{engine, UnitIdAcceptance(std::vector<std::string>{kSecretId})};
  test::ReportRecorder recorder{network.rewardedVideo()};

  void load(const std::optional<std::string>& id) { network.rewardedVideo().load({}, id); }
  std::optional<std::string> run(const std::string& verb) {
    return ys::test::errorOf(runAdsCommand(network, verb));
  }
  std::optional<std::string> expect(const std::string& property, const std::string& value) {
    return ys::test::errorOf(expectAds(network, property, value));
  }
};

// Each answer uses up one request: two loads take one no-fill and one loaded, and a third answer
// finds nothing pending.
TEST_F(AdvertScript, AnswersRequestsAndFailsWhenNoneIsPending) {
  EXPECT_EQ(run("loaded"), "no advert request is pending");
  load(kSecretId);
  load(kSecretId);
  EXPECT_FALSE(run("no-fill"));
  EXPECT_FALSE(network.isLoaded());
  EXPECT_FALSE(run("loaded"));
  EXPECT_TRUE(network.isLoaded());
  EXPECT_TRUE(run("no-fill")) << "both requests have been answered";
}

// The plain words report at once, while the thread words wait for engine.frame. The close posted
// from a thread before the reward therefore arrives after both plain reports, yet still ahead of
// that reward.
TEST_F(AdvertScript, DeliversReportsNowOrAtTheNextFrame) {
  EXPECT_FALSE(run("reward"));
  EXPECT_FALSE(run("close-thread"));
  EXPECT_FALSE(run("reward-thread"));
  EXPECT_FALSE(run("close"));
  EXPECT_EQ(recorder.reports, (Reports{"reward", "closed"}));
  engine.frame(1.0 / 60);
  EXPECT_EQ(recorder.reports, (Reports{"reward", "closed", "closed", "reward"}));
}

TEST_F(AdvertScript, ExpectationsSayWhatWasFound) {
  EXPECT_EQ(expect("last-request", "accepted"), "the last request is none (no request yet)");
  EXPECT_FALSE(expect("requests", "0"));

  load(kSecretId);
  load("not-listed");
  EXPECT_FALSE(expect("requests", "2"));
  // Counts are compared as numbers, not as text, so leading zeros do not matter.
  EXPECT_FALSE(expect("requests", "002"));
  EXPECT_EQ(expect("requests", "1"), "the number of requests is 2");
  EXPECT_FALSE(expect("last-request", "rejected"));
  load(std::nullopt);
  EXPECT_EQ(expect("last-request", "accepted"), "the last request is no-id");

  // An accepted request is not enough for showing: the advert has to be loaded and then shown, and
  // a close ends it.
  EXPECT_EQ(expect("showing", "true"), "showing is false");
  load(kSecretId);
  run("loaded");
  network.rewardedVideo().show();
  EXPECT_FALSE(expect("showing", "true"));
  run("close");
  EXPECT_FALSE(expect("showing", "false"));
}

// Every expectation in the loop is meant to fail, because a failure is what produces text. The
// second id is the secret with one letter added, so a rejected id is covered as well.
TEST_F(AdvertScript, NothingItSaysCarriesTheUnitId) {
  std::vector<std::string> said;
  auto keep = [&](const std::optional<std::string>& text) {
    if (text) said.push_back(*text);
  };
  keep(run("loaded"));
  for (const auto& id :
       {std::optional<std::string>(kSecretId), std::optional<std::string>(kSecretId + "x")}) {
    load(id);
    keep(expect("requests", "99"));
    keep(expect("last-request", "no-id"));
    keep(expect("showing", "true"));
  }
  // With nothing said, the loop below would pass without checking a single message.
  ASSERT_FALSE(said.empty());
  for (const std::string& text : said) EXPECT_EQ(text.find("ca-app"), std::string::npos) << text;
}

}  // namespace
}  // namespace ys::adnet
