#pragma once

#include <functional>
#include <optional>
#include <vector>

namespace ys {

/// One step of the game's start: nothing to go on with the next, or the code the program ends with.
using StartStep = std::function<std::optional<int>()>;

/// Runs the steps in order until one gives an exit code, and returns that code. In a browser page
/// each step is a task of its own, so that the page paints and answers between them (the whole start
/// in one task held a slow phone's main thread for more than half a second); there the call hands the
/// page to the browser at once and never returns, and a step's exit code ends the program.
int runStartSteps(std::vector<StartStep> steps);

}  // namespace ys
