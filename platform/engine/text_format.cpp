#include "text_format.h"

#include <cmath>
#include <cstdio>

namespace ys {

std::string formatDecimal(std::int64_t value) {
  return std::to_string(value);
}

std::string formatGrouped(std::int64_t value, const std::string& separator) {
  if (value == 0) return "";
  // Work on the magnitude as unsigned so that the smallest int64 has a positive counterpart.
  const bool negative = value < 0;
  const std::uint64_t magnitude =
      negative ? static_cast<std::uint64_t>(-(value + 1)) + 1 : static_cast<std::uint64_t>(value);
  const std::string digits = std::to_string(magnitude);
  std::string out = negative ? "-" : "";
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += separator;
    out += digits[i];
  }
  return out;
}

std::string formatF0(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  const double rounded = std::round(value);  // half away from zero
  if (rounded == 0) return "0";              // also for -0.4: a countdown never shows "-0"
  if (std::fabs(rounded) < 9.2e18) return std::to_string(static_cast<std::int64_t>(rounded));
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.0f", rounded);
  return buf;
}

}  // namespace ys
