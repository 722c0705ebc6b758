#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/adnet/fill_timer.h"

namespace ys::adnet {

/// The fill timer on a thread of its own, which waits for each request's delay on the clock.
class FillWorker : public FillTimer {
 public:
  /// Called on the worker thread with the outcome of each request.
  using Answer = std::function<void(bool filled)>;

  FillWorker(Answer answer, SteadyClock clock);
  /// Stops at once: requests still waiting are dropped unanswered.
  ~FillWorker() override;
  FillWorker(const FillWorker&) = delete;
  FillWorker& operator=(const FillWorker&) = delete;

  void submit(const FillPlan& plan) override;
  /// Wakes the worker to read the clock again (a clock handed in may jump) and blocks until every
  /// request due by it has been answered.
  void waitUntilDueAnswered() override;

 private:
  struct Job {
    std::chrono::steady_clock::time_point due;
    bool fills;
  };

  void run();
  bool anyDue() const;

  Answer answer_;
  SteadyClock clock_;
  std::mutex mutex_;
  std::condition_variable wake_;      // a new job, a look at the clock, or stop
  std::condition_variable answered_;  // a job answered, or nothing due any more
  std::vector<Job> jobs_;
  bool stop_ = false;
  std::thread thread_;  // last, so that it starts once everything it uses is there
};

}  // namespace ys::adnet
