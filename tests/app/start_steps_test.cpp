#include "app/start_steps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ys {
namespace {

TEST(StartStepsTest, StepsRunInOrderARepeatedOneUntilItIsDoneAndAnExitCodeEndsThem) {
  std::vector<std::string> ran;
  int partsLeft = 3;
  const int code = runStartSteps({
      [&] {
        ran.push_back("first");
        return StepOutcome::next();
      },
      [&] {
        ran.push_back("part " + std::to_string(partsLeft));
        return --partsLeft > 0 ? StepOutcome::again() : StepOutcome::next();
      },
      [&] {
        ran.push_back("ends");
        return StepOutcome::exit(2);
      },
      [&] {
        ran.push_back("never");
        return StepOutcome::next();
      },
  });
  EXPECT_EQ(code, 2);
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "part 3", "part 2", "part 1", "ends"}));
  EXPECT_EQ(runStartSteps({[] { return StepOutcome::next(); }}), 0) << "steps that all go on end with 0";
}

TEST(StartStepsTest, AStepInSlicesDoesEveryPieceOnceInOrder) {
  std::vector<int> done;
  const int code = runStartSteps({inSlices([&] {
    done.push_back(static_cast<int>(done.size()));
    return done.size() < 5;
  })});
  EXPECT_EQ(code, 0);
  EXPECT_EQ(done, (std::vector<int>{0, 1, 2, 3, 4}));

  // What follows the pieces may end the start.
  int thens = 0;
  const int ended = runStartSteps({inSlices([&] { return false; },
                                            [&] {
                                              ++thens;
                                              return StepOutcome::exit(3);
                                            }),
                                   [] { return StepOutcome::exit(9); }});
  EXPECT_EQ(ended, 3);
  EXPECT_EQ(thens, 1);
}

}  // namespace
}  // namespace ys
