#include "random.h"

namespace ys {

int Random::range(int a, int b) {
  if (b <= a) return a;
  // Our own rejection sampling rather than std::uniform_int_distribution, whose results differ between
  // standard libraries: the same seed must give the same game everywhere.
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a);
  const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  std::uint64_t x;
  do {
    x = gen_();
  } while (x >= limit);
  return static_cast<int>(a + static_cast<std::int64_t>(x % span));
}

}  // namespace ys
