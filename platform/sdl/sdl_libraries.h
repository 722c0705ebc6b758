#pragma once

#include <SDL.h>

#include <vector>

#include "platform/base/result.h"

namespace ys::sdl {

/// SDL's video and event subsystems with SDL_image and SDL_ttf, brought up for the lifetime of this
/// object. SDL is one per process: keep one of these at a time.
class SdlLibraries {
 public:
  /// Offscreen pins the dummy video driver and the software renderer, whatever the environment says.
  explicit SdlLibraries(bool offscreen);
  ~SdlLibraries();
  SdlLibraries(const SdlLibraries&) = delete;
  SdlLibraries& operator=(const SdlLibraries&) = delete;

  /// Success when SDL is up, else why it could not be brought up.
  const Status& status() const { return status_; }

 private:
  Status status_;
  bool sdl_ = false, ttf_ = false, img_ = false;
  // SDL shares one pixel format object among all surfaces of that format, on every thread, and frees
  // it with the last of them. Held from here, on the main thread before any rasterising thread
  // starts, the formats those threads make are never allocated or freed under their feet.
  std::vector<SDL_PixelFormat*> pinnedFormats_;
};

}  // namespace ys::sdl
