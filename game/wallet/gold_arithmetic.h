#pragma once

#include <cstdint>
#include <limits>

namespace ys::game {

// Gold and prizes are signed 32-bit amounts. A long run of doubled prizes or a large stored balance
// must never wrap round into a debt, so sums and doublings stop at the largest (or smallest) amount.

/// a + b, held within the range of a signed 32-bit amount.
inline std::int32_t addGoldSaturating(std::int32_t a, std::int32_t b) {
  const std::int64_t sum = static_cast<std::int64_t>(a) + b;
  if (sum > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
  if (sum < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(sum);
}

/// 2a, held within the range of a signed 32-bit amount.
inline std::int32_t doubleGoldSaturating(std::int32_t a) {
  return addGoldSaturating(a, a);
}

}  // namespace ys::game
