#pragma once

#include <SDL.h>

#include <optional>
#include <string>
#include <vector>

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

  /// Why SDL could not be brought up, or nothing when it is up.
  const std::optional<std::string>& error() const { return error_; }

 private:
  std::optional<std::string> error_;
  bool sdl_ = false, ttf_ = false, img_ = false;
  // SDL shares one pixel format object among all surfaces of that format, on every thread, and frees
  // it with the last of them. Held from here, on the main thread before any rasterising thread
  // starts, the formats those threads make are never allocated or freed under their feet.
  std::vector<SDL_PixelFormat*> pinnedFormats_;
};

}  // namespace ys::sdl
