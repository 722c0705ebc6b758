#include "platform/nrbf/byte_cursor.h"

#include <string_view>

#include "platform/nrbf/utf8.h"

namespace ys::nrbf {

void ByteCursor::fail(std::size_t at, const std::string& what) {
  if (!error_) error_ = errorAt(at, what);
}

void ByteCursor::fail(Error error) {
  if (!error_) error_ = std::move(error);
}

bool ByteCursor::take(std::size_t count, const char* field) {
  if (failed()) return false;
  if (count <= remaining()) return true;
  fail(offset_, std::string("the stream ends inside ") + field + " (" + std::to_string(count) +
                    " bytes needed, " + std::to_string(remaining()) + " left)");
  return false;
}

std::string ByteCursor::lengthPrefixedString(const char* field) {
  const std::size_t start = offset_;
  std::uint32_t length = 0;
  for (int i = 0;; ++i) {
    const auto byte = read<std::uint8_t>(field);
    if (failed()) return {};
    if (i == 4) {
      // The fifth byte carries the top bits of a 31-bit length and must end the prefix.
      if (byte & 0x80) {
        fail(start, std::string("the length prefix of ") + field + " is longer than five bytes");
        return {};
      }
      if (byte > 0x07) {
        fail(start, std::string("the length of ") + field + " does not fit in 31 bits");
        return {};
      }
    }
    length |= std::uint32_t{byte & 0x7Fu} << (7 * i);
    if (!(byte & 0x80)) break;
  }
  if (length > remaining()) {
    fail(start, std::string(field) + " claims " + std::to_string(length) + " bytes, but only " +
                    std::to_string(remaining()) + " are left");
    return {};
  }
  const std::string_view text(reinterpret_cast<const char*>(bytes_.data() + offset_), length);
  if (!isValidUtf8(text)) {
    fail(offset_, std::string(field) + " is not valid UTF-8");
    return {};
  }
  offset_ += length;
  return std::string(text);
}

char16_t ByteCursor::utf8Char(const char* field) {
  if (!take(1, field)) return 0;
  const std::string_view rest(reinterpret_cast<const char*>(bytes_.data() + offset_), remaining());
  const auto decoded = decodeUtf8Char(rest.substr(0, 4));
  if (!decoded) {
    fail(offset_, std::string(field) + " is not a valid UTF-8 character");
    return 0;
  }
  if (decoded->codePoint > 0xFFFF) {
    fail(offset_, std::string(field) + " is a character outside the 16-bit range of a Char");
    return 0;
  }
  offset_ += decoded->length;
  return static_cast<char16_t>(decoded->codePoint);
}

}  // namespace ys::nrbf
