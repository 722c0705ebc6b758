#pragma once

#include <chrono>
#include <functional>
#include <vector>

namespace ys {

/// What a step of the start asks for: the next step, this one again (a step taken in parts), or the
/// end of the program with an exit code.
struct StepOutcome {
  enum class Then { next, again, exit };
  Then then = Then::next;
  int exitCode = 0;

  static StepOutcome next() { return {}; }
  static StepOutcome again() { return {Then::again, 0}; }
  static StepOutcome exit(int code) { return {Then::exit, code}; }
};

using StartStep = std::function<StepOutcome()>;

/// Runs the steps in order until one ends the program, and returns its exit code (0 when the last
/// step goes on). In a browser page
/// each step is a task of its own, so that the page paints and answers between them (the whole start
/// in one task held a slow phone's main thread for more than half a second); there the call hands the
/// page to the browser at once and never returns, and a step's exit code ends the program.
int runStartSteps(std::vector<StartStep> steps);

/// How long one task of a step taken in slices may run before it hands the page back. The time is the
/// device's own: a phone four times as fast does four times the work in a slice, which would hold a
/// slow one four times as long; a test that scales a fast run's tasks to a slow phone (Lighthouse's
/// simulated one) counted slices of 25 ms as 100 ms tasks. So a quarter of a slow phone's 50 ms.
/// A piece that reaches much new code for the first time in a page also compiles it, so a task may
/// run past this by one piece.
constexpr std::chrono::milliseconds kStepSlice{12};

/// A step taken in parts: `part` does one piece and tells whether any is left; as many pieces as fit
/// in `slice` go in one task. Once none is left, `then` says how the start goes on.
StartStep inSlices(std::function<bool()> part, std::function<StepOutcome()> then = StepOutcome::next,
                   std::chrono::milliseconds slice = kStepSlice);

}  // namespace ys
