#pragma once

#include <SDL_ttf.h>

#include <map>
#include <string>
#include <tuple>

#include "sdl_handles.h"

namespace ys::sdl {

/// DejaVu Sans (regular and bold) at every pixel size and outline width asked for, each opened once.
/// The fonts come from assets/fonts/ when the game ships them, else from Debian's fonts-dejavu-core.
class FontCache {
 public:
  explicit FontCache(const std::string& assetsDir);

  /// The font at `pixelSize`, bold or not, drawing outlines `outline` pixels wide (0: the glyphs
  /// themselves); nullptr when the font file cannot be opened.
  TTF_Font* font(int pixelSize, bool bold, int outline = 0);

 private:
  std::string regularFile_, boldFile_;
  std::map<std::tuple<int, bool, int>, FontPtr> fonts_;
};

}  // namespace ys::sdl
