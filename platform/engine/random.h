#pragma once

#include <cstdint>
#include <random>

namespace ys {

/// The one random generator of the game; the same seed gives the same game.
class Random {
 public:
  explicit Random(std::uint64_t seed = 0) : gen_(seed) {}
  void seed(std::uint64_t s) { gen_.seed(s); }
  /// A uniform integer in the half-open range [a, b): a to b - 1. Returns a when b <= a.
  int range(int a, int b);

 private:
  std::mt19937_64 gen_;
};

}  // namespace ys
