#pragma once

#include <atomic>
#include <chrono>

namespace ys::adnet::test {

/// A steady clock that moves only when the test moves it. The network's worker thread looks at it
/// while the test's thread moves it, so the time is held atomically: a plain time point shared so
/// would be a data race (the thread sanitizer reports it), however rarely the two meet.
class ManualClock {
 public:
  ManualClock& operator+=(std::chrono::steady_clock::duration d) {
    at_.store(at_.load() + d);  // one thread moves it: no step is lost between the load and the store
    return *this;
  }
  std::chrono::steady_clock::time_point operator()() const { return at_.load(); }

 private:
  std::atomic<std::chrono::steady_clock::time_point> at_{};
};

}  // namespace ys::adnet::test
