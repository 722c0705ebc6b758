#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ys::sdl {

/// Rows of 8-bit RGB pixels, top row first.
struct RgbImage {
  int width = 0, height = 0;
  std::vector<std::uint8_t> pixels;  // width * 3 bytes a row, no padding
};

/// Writes the image as a PNG. Screenshots are taken often (every scenario that looks at the screen),
/// so it favours speed over size: the fastest deflate level and no row filters, about four times
/// as fast as SDL_image's writer for a 20 % larger file. An error message, or nothing.
std::optional<std::string> writePng(const RgbImage& image, const std::string& path);

}  // namespace ys::sdl
