#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ys::nrbf {

// Whether `text` is well-formed UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool isValidUtf8(std::string_view text);

// One decoded character and how many bytes it took.
struct DecodedChar {
  char32_t codePoint = 0;
  std::size_t length = 0;
};

// Decodes the well-formed UTF-8 character at the start of `bytes`, or nothing when there is none.
std::optional<DecodedChar> decodeUtf8Char(std::string_view bytes);

// Appends the UTF-8 form of `unit`; false (and nothing appended) for a lone surrogate.
bool appendUtf8(std::string& out, char16_t unit);

}  // namespace ys::nrbf
