#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "platform/nrbf/types.h"

namespace ys::nrbf {

// A Decimal as the format carries it: its invariant decimal text, such as "-12.50".
struct Decimal {
  std::string text;
  bool operator==(const Decimal& other) const { return text == other.text; }
};

// A TimeSpan: a signed count of 100-nanosecond ticks.
struct TimeSpan {
  std::int64_t ticks = 0;
  bool operator==(const TimeSpan& other) const { return ticks == other.ticks; }
};

// A DateTime as written: ticks in the low 62 bits, the kind (0 unspecified, 1 UTC, 2 local) above.
struct DateTime {
  std::uint64_t raw = 0;
  std::uint64_t ticks() const { return raw & 0x3FFF'FFFF'FFFF'FFFFull; }
  unsigned kind() const { return static_cast<unsigned>(raw >> 62); }
  bool operator==(const DateTime& other) const { return raw == other.raw; }
};

// One primitive value; the alternative held is its type, in the order of PrimitiveType.
using Primitive =
    std::variant<bool, std::uint8_t, char16_t, Decimal, double, std::int16_t, std::int32_t, std::int64_t,
                 std::int8_t, float, TimeSpan, DateTime, std::uint16_t, std::uint32_t, std::uint64_t>;

// The primitive type of the alternative that `value` holds.
PrimitiveType typeOf(const Primitive& value);

// Whether `text` has the form the format gives a Decimal: an optional minus, digits, and optionally a
// point followed by digits.
bool isDecimalText(std::string_view text);

}  // namespace ys::nrbf
