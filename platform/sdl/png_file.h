#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/base/result.h"

namespace ys::sdl {

/// Fills `rows` rows of 8-bit RGB pixels from row `top` on (width * 3 bytes a row, no padding); an
/// error saying why when they cannot be had.
using ReadRows = std::function<Status(int top, int rows, std::uint8_t* pixels)>;

/// Writes a `width` x `height` RGB image as a PNG, reading it a strip of rows at a time so that no
/// second copy of a whole frame is held. Screenshots are taken often (every scenario that looks at
/// the screen), so it favours speed over size: the fastest deflate level and no row filters, about
/// four times as fast as SDL_image's writer for a 20 % larger file.
Status writePng(int width, int height, const ReadRows& read, const std::string& path);

}  // namespace ys::sdl
