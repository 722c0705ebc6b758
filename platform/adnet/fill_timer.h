#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include "platform/adnet/fill_plan.h"
#include "platform/adnet/steady_clock.h"
#include "platform/engine/engine.h"

namespace ys::adnet {

/// Answers accepted load requests once their delay has passed on `clock`, in the order they fall due
/// (which need not be the order they came in), as a real network answers over the wire while the game
/// goes on. Either way the answer reaches the game at the start of the first frame after it fell due.
class FillTimer {
 public:
  virtual ~FillTimer() = default;
  virtual void submit(const FillPlan& plan) = 0;
  /// Returns once every request that is due by the clock has been answered.
  virtual void waitUntilDueAnswered() = 0;
};

/// Where an answer goes: `post` hands it on from the timer's own thread, through the engine's queue;
/// `now` is called on the main thread at the start of a frame.
struct FillAnswer {
  std::function<void(bool filled)> post;
  std::function<void(bool filled)> now;
};

enum class FillTiming {
  workerThread,  // a thread of its own that waits for each delay
  frames,        // the main thread, looking at the clock at the start of every frame
};

/// What this build does by default: a build without threads has only the frame-timed form.
inline constexpr FillTiming kDefaultFillTiming =
    YEDISORU_HAS_THREADS ? FillTiming::workerThread : FillTiming::frames;

/// The worker thread is refused (nullptr) in a build without threads.
std::unique_ptr<FillTimer> makeFillTimer(FillTiming timing, Engine& engine, SteadyClock clock,
                                         FillAnswer answer);

}  // namespace ys::adnet
