#include "app/start_steps.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <utility>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#include <emscripten/eventloop.h>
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

// The next step as a task that the browser runs before it renders a frame, where it can be asked
// for (scheduler.postTask): nothing on the page changes while the game starts, and a frame rendered
// at each of the start's some 30 tasks made its first frame 0.1 s later at 4x. Elsewhere 0, and the
// caller asks for a plain task. `step` is the function's place in the table of functions, as a
// function pointer is in wasm32; it is called as emscripten's own immediate callbacks are.
// clang-format off
EM_JS(int, ys_start_task_before_frames, (int step), {
  if (typeof scheduler === 'undefined' || !scheduler.postTask) return 0;
  runtimeKeepalivePush();
  const run = () => {
    runtimeKeepalivePop();
    callUserCallback(() => getWasmTableEntry(step)(0));
  };
  scheduler.postTask(run, { priority: 'user-blocking' });
  return 1;
});
// clang-format on

void runNextStep(void*);

void askForNextStep() {
  const auto step = static_cast<int>(reinterpret_cast<std::intptr_t>(&runNextStep));
  if (!ys_start_task_before_frames(step)) emscripten_set_immediate(&runNextStep, nullptr);
}

void runNextStep(void*) {
  if (pending.next >= pending.steps.size()) return;
  const StepOutcome outcome = pending.steps[pending.next]();
  if (outcome.then == StepOutcome::Then::exit) {
    emscripten_force_exit(outcome.exitCode);
    return;
  }
  if (outcome.then == StepOutcome::Then::next) ++pending.next;
  // A task of its own at once: a chain of timers would wait some milliseconds a link.
  askForNextStep();
}

}  // namespace

int runStartSteps(std::vector<StartStep> steps) {
  pending.steps = std::move(steps);
  pending.next = 0;
  askForNextStep();
  // What main() holds on its stack is gone from here on: the steps keep what they need themselves.
  emscripten_exit_with_live_runtime();
  return 0;  // not reached
}

#else

int runStartSteps(std::vector<StartStep> steps) {
  for (std::size_t i = 0; i < steps.size();) {
    const StepOutcome outcome = steps[i]();
    if (outcome.then == StepOutcome::Then::exit) return outcome.exitCode;
    if (outcome.then == StepOutcome::Then::next) ++i;
  }
  return 0;
}

#endif

StartStep inSlices(std::function<bool()> part, std::function<StepOutcome()> then,
                   std::chrono::milliseconds slice) {
  return [part = std::move(part), then = std::move(then), slice]() {
    const auto until = std::chrono::steady_clock::now() + slice;
    while (part())
      if (std::chrono::steady_clock::now() >= until) return StepOutcome::again();
    return then();
  };
}

}  // namespace ys
