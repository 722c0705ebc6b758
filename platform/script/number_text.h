#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ys {

/// A decimal integer in the whole of `text` ("-12"), or nothing.
std::optional<std::int64_t> parseInteger(std::string_view text);

/// A finite decimal number in the whole of `text` ("0.25", "-3", "1e-3", ".5"), or nothing; never
/// hexadecimal, "inf" or "nan", and independent of the C locale's decimal point.
std::optional<double> parseNumber(std::string_view text);

/// A number as a person writes it: "0.3", "1", "-2.5" (at most six decimals, no trailing zeros).
std::string formatShort(double value);

}  // namespace ys
