#pragma once

#include <cstdint>
#include <string>

namespace ys {

/// The "#,#" pattern: decimal digits grouped in threes by `separator`, no decimals, a leading minus
/// for negatives, and the empty text for 0 (the pattern has no required digit).
std::string formatGrouped(std::int64_t value, const std::string& separator);

/// Plain decimal digits, with a leading minus for negatives.
std::string formatDecimal(std::int64_t value);

/// The "F0" fixed-point format: rounded half away from zero, no decimals, and never "-0".
std::string formatF0(double value);

}  // namespace ys
