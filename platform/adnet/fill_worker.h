#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/adnet/fill_plan.h"

namespace ys::adnet {

/// A thread that answers load requests once their delay has passed, as a real network answers over
/// the wire while the game goes on. Requests are answered in the order they fall due, which need not
/// be the order they came in.
class FillWorker {
 public:
  /// Called on the worker thread with the outcome of each request.
  using Answer = std::function<void(bool filled)>;

  explicit FillWorker(Answer answer);
  /// Stops at once: requests still waiting are dropped unanswered.
  ~FillWorker();
  FillWorker(const FillWorker&) = delete;
  FillWorker& operator=(const FillWorker&) = delete;

  void submit(const FillPlan& plan);
  /// Blocks until every submitted request has been answered.
  void waitUntilIdle();

 private:
  using Clock = std::chrono::steady_clock;
  struct Job {
    Clock::time_point due;
    bool fills;
  };

  void run();

  Answer answer_;
  std::mutex mutex_;
  std::condition_variable wake_;  // a new job, or stop
  std::condition_variable idle_;  // no job left
  std::vector<Job> jobs_;
  bool stop_ = false;
  std::thread thread_;  // last, so that it starts once everything it uses is there
};

}  // namespace ys::adnet
