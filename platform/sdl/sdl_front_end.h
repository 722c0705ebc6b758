#pragma once

// Implements FrontEnd (platform/engine/front_end.h) on SDL2: a window, or an offscreen frame; its
// pictures, clicks and touches as taps, keys and game controllers, dropped files, music and one-shot
// sounds, and screenshots. Its row in the table of front ends is app/sdl_front_end_row.cpp.

#include <memory>
#include <string>

#include "platform/base/result.h"
#include "platform/engine/front_end.h"

namespace ys {

struct SdlOptions {
  bool offscreen = false;
  int width = 0, height = 0;
  bool fullscreen = false;
  std::string assetsDir;
  std::string iconFile;  // the window's icon; empty: the desktop's default
};

/// A window (or, offscreen, a 1080 x 1920 target on SDL's dummy driver) that draws the engine's scene,
/// turns clicks and touches into taps, plays its music and takes screenshots; an error saying why when SDL
/// cannot be brought up.
Result<std::unique_ptr<FrontEnd>> makeSdlFrontEnd(const SdlOptions& options);

}  // namespace ys
