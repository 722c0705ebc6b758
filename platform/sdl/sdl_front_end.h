#pragma once

// Implements FrontEnd (platform/engine/front_end.h) on SDL2: a window, or an offscreen frame; its
// pictures, taps, keys, music and screenshots. A row of app/front_end_choice.cpp makes it.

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
