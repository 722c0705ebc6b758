#include "platform/adnet/fill_worker.h"

#include <algorithm>

namespace ys::adnet {

FillWorker::FillWorker(Answer answer, SteadyClock clock)
    : answer_(std::move(answer)), clock_(std::move(clock)), thread_([this] { run(); }) {}

FillWorker::~FillWorker() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

void FillWorker::submit(const FillPlan& plan) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    jobs_.push_back({clock_() + plan.delay, plan.fills});
  }
  wake_.notify_all();
}

bool FillWorker::anyDue() const {
  const auto now = clock_();
  return std::any_of(jobs_.begin(), jobs_.end(), [&](const Job& job) { return job.due <= now; });
}

void FillWorker::waitUntilDueAnswered() {
  std::unique_lock<std::mutex> lock(mutex_);
  wake_.notify_all();
  answered_.wait(lock, [this] { return stop_ || !anyDue(); });
}

void FillWorker::run() {
  std::unique_lock<std::mutex> lock(mutex_);
  while (!stop_) {
    if (jobs_.empty()) {
      answered_.notify_all();
      wake_.wait(lock);
      continue;
    }
    auto next = std::min_element(jobs_.begin(), jobs_.end(),
                                 [](const Job& a, const Job& b) { return a.due < b.due; });
    const auto now = clock_();
    if (now < next->due) {
      // Woken early by a new job (which may fall due sooner), a look at the clock, stop, or
      // spuriously: look again.
      answered_.notify_all();
      wake_.wait_for(lock, next->due - now);
      continue;
    }
    const bool fills = next->fills;
    jobs_.erase(next);
    // Under the lock, so that waitUntilDueAnswered returns only after the answer has been handed on.
    answer_(fills);
    answered_.notify_all();
  }
  answered_.notify_all();
}

}  // namespace ys::adnet
