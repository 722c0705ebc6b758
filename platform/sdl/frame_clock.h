#pragma once

#include <cstdint>

namespace ys::sdl {

/// Paces the main loop: a frame presented on a vsynced renderer has already waited for the display;
/// any other frame waits for the next tick of a steady 60 Hz clock.
class FrameClock {
 public:
  FrameClock();

  /// Blocks until the next frame is due; the real seconds since the last call returned.
  /// `presentedWithVsync`: the frame just ended was shown by a present that waits for the display.
  double waitForNextFrame(bool presentedWithVsync);

 private:
  std::uint64_t ticksPerSecond_;
  std::uint64_t period_;
  std::uint64_t last_;
  std::uint64_t nextTick_;
};

}  // namespace ys::sdl
