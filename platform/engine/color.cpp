#include "color.h"

#include <cmath>
#include <cstdio>

namespace ys {

Color Color::fromBytes(int r8, int g8, int b8, int a8) {
  return {static_cast<float>(r8) / 255.0f, static_cast<float>(g8) / 255.0f, static_cast<float>(b8) / 255.0f,
          static_cast<float>(a8) / 255.0f};
}

namespace {
int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

int toByte(float channel) {
  const float clamped = channel < 0 ? 0 : (channel > 1 ? 1 : channel);
  return static_cast<int>(std::lround(clamped * 255.0f));
}
}  // namespace

std::optional<Color> parseHexColor(std::string_view text) {
  if (text.size() != 7 && text.size() != 9) return std::nullopt;
  if (text[0] != '#') return std::nullopt;
  int bytes[4] = {0, 0, 0, 255};
  const std::size_t count = (text.size() - 1) / 2;
  for (std::size_t i = 0; i < count; ++i) {
    const int hi = hexDigit(text[1 + 2 * i]);
    const int lo = hexDigit(text[2 + 2 * i]);
    if (hi < 0 || lo < 0) return std::nullopt;
    bytes[i] = hi * 16 + lo;
  }
  return Color::fromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

std::string toHex(const Color& c) {
  char buf[10];
  std::snprintf(buf, sizeof buf, "#%02X%02X%02X%02X", toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a));
  return buf;
}

}  // namespace ys
