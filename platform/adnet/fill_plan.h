#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <random>

namespace ys::adnet {

/// How one load request will be answered: after how long, and whether with an advert.
struct FillPlan {
  std::chrono::milliseconds delay{0};
  bool fills = true;
};

using FillPlanner = std::function<FillPlan()>;

/// Answers after one to three seconds and leaves about one request in ten without an advert. It has
/// a generator of its own, so that adverts never draw from the game's seeded one and a seeded game
/// stays the same whatever the network does.
class RandomFillPlanner {
 public:
  static constexpr std::chrono::milliseconds kShortest{1000};
  static constexpr std::chrono::milliseconds kLongest{3000};
  static constexpr double kFillRate = 0.9;

  explicit RandomFillPlanner(std::uint64_t seed) : generator_(seed) {}

  FillPlan operator()() {
    std::uniform_int_distribution<std::int64_t> delay(kShortest.count(), kLongest.count());
    std::bernoulli_distribution fills(kFillRate);
    const std::chrono::milliseconds d{delay(generator_)};
    return {d, fills(generator_)};
  }

 private:
  std::mt19937_64 generator_;
};

}  // namespace ys::adnet
