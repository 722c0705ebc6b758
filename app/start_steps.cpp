#include "app/start_steps.h"

#include <cstddef>
#include <utility>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace ys {

#ifdef __EMSCRIPTEN__

namespace {

struct PendingSteps {
  std::vector<StartStep> steps;
  std::size_t next = 0;
};

// The page runs one start; its steps outlive the call that began them.
PendingSteps pending;

void runNextStep(void*) {
  if (pending.next >= pending.steps.size()) return;
  const std::optional<int> exitCode = pending.steps[pending.next++]();
  if (exitCode) {
    emscripten_force_exit(*exitCode);
    return;
  }
  emscripten_async_call(&runNextStep, nullptr, 0);
}

}  // namespace

int runStartSteps(std::vector<StartStep> steps) {
  pending.steps = std::move(steps);
  pending.next = 0;
  emscripten_async_call(&runNextStep, nullptr, 0);
  // What main() holds on its stack is gone from here on: the steps keep what they need themselves.
  emscripten_exit_with_live_runtime();
  return 0;  // not reached
}

#else

int runStartSteps(std::vector<StartStep> steps) {
  for (StartStep& step : steps)
    if (const std::optional<int> exitCode = step()) return *exitCode;
  return 0;
}

#endif

}  // namespace ys
