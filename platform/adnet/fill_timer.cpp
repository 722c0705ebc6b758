#include "platform/adnet/fill_timer.h"

#include "platform/adnet/frame_fill_timer.h"
#if YEDISORU_HAS_THREADS
#include "platform/adnet/fill_worker.h"
#endif

namespace ys::adnet {

std::unique_ptr<FillTimer> makeFillTimer(FillTiming timing, Engine& engine, SteadyClock clock,
                                         FillAnswer answer) {
  if (timing == FillTiming::frames)
    return std::make_unique<FrameFillTimer>(engine, std::move(clock), std::move(answer.now));
#if YEDISORU_HAS_THREADS
  return std::make_unique<FillWorker>(std::move(answer.post), std::move(clock));
#else
  return nullptr;
#endif
}

}  // namespace ys::adnet
