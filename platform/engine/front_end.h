#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/base/result.h"

namespace ys {

class Engine;

/// Called once a frame with the real seconds since the last frame; false ends the frames.
using FrameCallback = std::function<bool(double realDt)>;

/// What shows the scene to a player: a window, an offscreen surface, a browser's canvas, or nothing
/// (headless). stepFrame (frame_step.h) drives one frame through it.
class FrontEnd {
 public:
  virtual ~FrontEnd() = default;

  /// Calls `frame` once for every frame the screen shows until it returns false: a window from a
  /// loop of its own that returns when the frames end, a browser from its animation-frame callback.
  virtual void runFrames(const FrameCallback& frame) = 0;
  /// Handles window events; a click or touch becomes engine.tap() at reference coordinates, unless
  /// `acceptTaps` is off (a script is the input). False once the window has been closed.
  virtual bool pumpEvents(Engine& engine, bool acceptTaps) = 0;
  /// Starts and stops music clips and applies the global audio pause to match the engine.
  virtual void syncAudio(const Engine& engine) = 0;
  /// Draws the scene, unless it would look as it does already on the screen; always when forced.
  virtual void present(const Engine& engine, bool force = false) = 0;
  /// Writes what the screen shows now as a PNG.
  virtual Status screenshot(const Engine& engine, const std::string& path) = 0;
};

}  // namespace ys
