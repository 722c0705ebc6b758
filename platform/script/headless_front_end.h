#pragma once

// Implements FrontEnd (platform/engine/front_end.h) with nothing to show or play: frames only, for
// scripts and tests, whose taps and keys go to the engine directly; no screenshots. Its row in the
// table of front ends is app/headless_front_end_row.cpp.

#include <chrono>

#include "platform/engine/front_end.h"

namespace ys {

/// A front end that shows nothing: no window, no renderer, no audio device. Layout and taps still run
/// in the engine, so a script taps exactly as a player would on screen.
class HeadlessFrontEnd : public FrontEnd {
 public:
  /// Frames at a steady 60 Hz in real time, for a game left running without a script.
  void runFrames(const FrameCallback& frame) override;
  /// Always true: there is no window to close.
  bool pumpEvents(Engine& engine, bool acceptTaps) override;
  void syncAudio(const Engine& engine) override;
  void present(const Engine& engine, bool force) override;
  /// Always an error: there is no screen to capture.
  Status screenshot(const Engine& engine, const std::string& path) override;

 private:
  double waitForNextFrame();

  std::chrono::steady_clock::time_point last_ = std::chrono::steady_clock::now();
};

}  // namespace ys
