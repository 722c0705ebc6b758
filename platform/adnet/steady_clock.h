#pragma once

#include <chrono>
#include <functional>

namespace ys::adnet {

/// The real-time clock that the simulated network reads, handed in so that tests can move it.
using SteadyClock = std::function<std::chrono::steady_clock::time_point()>;

}  // namespace ys::adnet
