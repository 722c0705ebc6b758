#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <type_traits>

#include "platform/nrbf/result.h"

namespace ys::nrbf {

// Reads little-endian fields from a byte span without ever reading past its end. The first failure
// is kept and every later read returns zero, so a parser can check once per record instead of once
// per field, and nothing is ever sized from a value that failed to read.
class ByteCursor {
 public:
  explicit ByteCursor(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  // The offset of the next byte to read.
  std::size_t offset() const { return offset_; }
  // How many bytes are left to read.
  std::size_t remaining() const { return bytes_.size() - offset_; }

  // Whether a read or a check has failed; the first failure is kept.
  bool failed() const { return error_.has_value(); }
  const Error& error() const { return *error_; }
  // Records a failure at `at` unless one is already kept.
  void fail(std::size_t at, const std::string& what);
  // Keeps `error`, already worded with its offset, unless a failure is already kept.
  void fail(Error error);

  // Reads an unsigned or signed integer of the width of T; `field` names it for the error.
  template <class T>
  T read(const char* field) {
    T value{};
    if (!take(sizeof(T), field)) return value;
    std::uint64_t bits = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i) bits |= std::uint64_t{bytes_[offset_ + i]} << (8 * i);
    offset_ += sizeof(T);
    if constexpr (std::is_integral_v<T>) {
      value = static_cast<T>(bits);  // modular since C++20, so two's complement on the wire maps over
    } else {
      // A float or double: the same IEEE bits, moved through an unsigned integer of its width.
      using Bits = std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint64_t>;
      const auto exact = static_cast<Bits>(bits);
      std::memcpy(&value, &exact, sizeof(T));
    }
    return value;
  }

  // A string with a 7-bit encoded length prefix of at most five bytes, checked to be UTF-8.
  std::string lengthPrefixedString(const char* field);

  // One UTF-16 code unit written as its UTF-8 form (one to three bytes).
  char16_t utf8Char(const char* field);

 private:
  // Whether `count` more bytes are there; fails the cursor when they are not.
  bool take(std::size_t count, const char* field);

  std::span<const std::uint8_t> bytes_;
  std::size_t offset_ = 0;
  std::optional<Error> error_;
};

}  // namespace ys::nrbf
