#pragma once

// A QR code for a link, as a grid of modules and as a PNG picture; Debian's qrcodegen does the coding.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/result.h"

namespace ys::qr {

/// The smallest QR code that carries its text, with error correction M or better.
struct QrCode {
  int version = 0;         // 1 to 40
  int size = 0;            // modules a side
  std::vector<bool> dark;  // row by row
};

/// The code for `text`, or why there is none (longer than the largest code holds at level M).
Result<QrCode> encode(const std::string& text);

/// A black-on-white greyscale PNG of `code`, `pixelsPerModule` a module, with the four-module quiet zone
/// that readers need around it.
std::vector<std::uint8_t> toPng(const QrCode& code, int pixelsPerModule);

}  // namespace ys::qr
