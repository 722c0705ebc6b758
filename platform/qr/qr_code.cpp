#include "platform/qr/qr_code.h"

#include <cstdlib>
#include <qrcodegen.hpp>
#include <stdexcept>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>

namespace ys::qr {

namespace {
constexpr int kQuietModules = 4;
}

Result<QrCode> encode(const std::string& text) {
  try {
    // The library takes the smallest version that holds the text at M and then raises the error
    // correction as far as that version still allows.
    const auto code = qrcodegen::QrCode::encodeText(text.c_str(), qrcodegen::QrCode::Ecc::MEDIUM);
    QrCode out;
    out.version = code.getVersion();
    out.size = code.getSize();
    out.dark.reserve(static_cast<std::size_t>(out.size * out.size));
    for (int y = 0; y < out.size; ++y)
      for (int x = 0; x < out.size; ++x) out.dark.push_back(code.getModule(x, y));
    return out;
  } catch (const qrcodegen::data_too_long&) {
    return Error{"Kod bir QR koduna sığmayacak kadar uzun (" + std::to_string(text.size()) + " karakter)."};
  }
}

std::vector<std::uint8_t> toPng(const QrCode& code, int pixelsPerModule) {
  const int side = (code.size + 2 * kQuietModules) * pixelsPerModule;
  std::vector<unsigned char> pixels(static_cast<std::size_t>(side * side), 255);
  for (int y = 0; y < code.size; ++y)
    for (int x = 0; x < code.size; ++x) {
      if (!code.dark[static_cast<std::size_t>(y * code.size + x)]) continue;
      for (int dy = 0; dy < pixelsPerModule; ++dy) {
        const int row = (y + kQuietModules) * pixelsPerModule + dy;
        const int column = (x + kQuietModules) * pixelsPerModule;
        std::fill_n(pixels.begin() + row * side + column, pixelsPerModule, 0);
      }
    }
  int length = 0;
  unsigned char* png = stbi_write_png_to_mem(pixels.data(), side, side, side, 1, &length);
  if (png == nullptr) std::abort();  // out of memory
  std::vector<std::uint8_t> bytes(png, png + length);
  STBIW_FREE(png);
  return bytes;
}

}  // namespace ys::qr
