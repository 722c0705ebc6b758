#pragma once

#include <optional>
#include <string>

namespace ys {

class Engine;

/// What shows the scene to a player: a window, an offscreen surface, or nothing (headless).
/// The main loop: pumpEvents, waitForNextFrame, engine.frame(dt), syncAudio, present.
class FrontEnd {
 public:
  virtual ~FrontEnd() = default;

  /// Handles window events; a click or touch becomes engine.tap() at reference coordinates.
  /// False once the window has been closed.
  virtual bool pumpEvents(Engine& engine) = 0;
  /// Blocks until the next frame is due (vsync or a steady 60 Hz); the real seconds since the last.
  virtual double waitForNextFrame() = 0;
  /// Starts and stops music clips and applies the global audio pause to match the engine.
  virtual void syncAudio(const Engine& engine) = 0;
  /// Draws the scene; a front end may skip drawing when nothing visible changed, unless forced.
  virtual void present(const Engine& engine, bool force = false) = 0;
  /// Writes what the screen shows now as a PNG; an error message, or nothing on success.
  virtual std::optional<std::string> screenshot(const Engine& engine, const std::string& path) = 0;
};

}  // namespace ys
