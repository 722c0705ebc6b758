#include "frame_clock.h"

#include <SDL.h>

namespace ys::sdl {

namespace {
constexpr std::uint64_t kFramesPerSecond = 60;
}

FrameClock::FrameClock()
    : ticksPerSecond_(SDL_GetPerformanceFrequency()),
      period_(ticksPerSecond_ / kFramesPerSecond),
      last_(SDL_GetPerformanceCounter()),
      nextTick_(last_ + period_) {}

double FrameClock::waitForNextFrame(bool presentedWithVsync) {
  // Some drivers claim vsync and do not wait: never run faster than twice the tick rate even then.
  const std::uint64_t due = presentedWithVsync ? last_ + period_ / 2 : nextTick_;
  std::uint64_t now = SDL_GetPerformanceCounter();
  if (now < due) {
    const std::uint64_t ms = (due - now) * 1000 / ticksPerSecond_;
    if (ms > 0) SDL_Delay(static_cast<Uint32>(ms));
    now = SDL_GetPerformanceCounter();
  }
  // A steady clock: the next tick follows this one, unless the loop fell a whole frame behind.
  nextTick_ += period_;
  if (nextTick_ < now) nextTick_ = now + period_;
  const double seconds = static_cast<double>(now - last_) / static_cast<double>(ticksPerSecond_);
  last_ = now;
  return seconds;
}

}  // namespace ys::sdl
