#include "png_file.h"

#include <png.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace ys::sdl {

namespace {
struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

// libpng's structures, released however the writing ends (libpng reports errors by longjmp).
struct PngWriter {
  png_structp png = nullptr;
  png_infop info = nullptr;
  ~PngWriter() { png_destroy_write_struct(&png, &info); }
};
}  // namespace

Status writePng(int width, int height, const ReadRows& read, const std::string& path) {
  constexpr int kStripRows = 64;
  std::vector<std::uint8_t> strip(static_cast<std::size_t>(width) * 3 * kStripRows);
  const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
  if (!file) return Error{"cannot write " + path};
  PngWriter w;
  w.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (w.png != nullptr) w.info = png_create_info_struct(w.png);
  if (w.info == nullptr) return Error{"cannot start the PNG writer"};
  // Nothing with a destructor is made below this point, so the jump back skips no clean-up
  // (the strings returned are made after it).
  if (setjmp(png_jmpbuf(w.png)) != 0) return Error{"cannot write " + path};
  png_init_io(w.png, file.get());
  png_set_compression_level(w.png, 1);
  png_set_filter(w.png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_set_IHDR(w.png, w.info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
               PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(w.png, w.info);
  const std::size_t rowBytes = static_cast<std::size_t>(width) * 3;
  for (int top = 0; top < height; top += kStripRows) {
    const int rows = std::min(kStripRows, height - top);
    if (const Status got = read(top, rows, strip.data()); !got)
      return Error{"cannot read the frame" + (got.error().message.empty() ? "" : ": " + got.error().message)};
    for (int y = 0; y < rows; ++y)
      png_write_row(w.png, strip.data() + static_cast<std::size_t>(y) * rowBytes);
  }
  png_write_end(w.png, w.info);
  if (std::fflush(file.get()) != 0) return Error{"cannot write " + path};
  return {};
}

}  // namespace ys::sdl
