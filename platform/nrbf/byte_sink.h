#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>
#include <vector>

namespace ys::nrbf {

// Appends little-endian fields to a byte vector.
class ByteSink {
 public:
  // Appends `value` in its width, least significant byte first.
  template <class T>
  void put(T value) {
    std::uint64_t bits = 0;
    if constexpr (std::is_same_v<T, bool>) {
      bits = value ? 1 : 0;
    } else if constexpr (std::is_integral_v<T>) {
      bits = static_cast<std::uint64_t>(static_cast<std::make_unsigned_t<T>>(value));
    } else {
      using Bits = std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint64_t>;
      Bits exact = 0;
      std::memcpy(&exact, &value, sizeof(T));
      bits = exact;
    }
    for (std::size_t i = 0; i < sizeof(T); ++i) bytes_.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
  }

  // Appends raw bytes.
  void putBytes(std::string_view bytes) { bytes_.insert(bytes_.end(), bytes.begin(), bytes.end()); }

  // Appends `text` after its length in the 7-bit encoding (seven bits a byte, high bit = more follows).
  void putLengthPrefixed(std::string_view text) {
    auto length = static_cast<std::uint32_t>(text.size());
    while (length >= 0x80) {
      bytes_.push_back(static_cast<std::uint8_t>(length | 0x80));
      length >>= 7;
    }
    bytes_.push_back(static_cast<std::uint8_t>(length));
    putBytes(text);
  }

  std::vector<std::uint8_t>& bytes() { return bytes_; }

 private:
  std::vector<std::uint8_t> bytes_;
};

}  // namespace ys::nrbf
