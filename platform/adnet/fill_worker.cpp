#include "platform/adnet/fill_worker.h"

#include <algorithm>

namespace ys::adnet {

FillWorker::FillWorker(Answer answer) : answer_(std::move(answer)), thread_([this] { run(); }) {}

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
    jobs_.push_back({Clock::now() + plan.delay, plan.fills});
  }
  wake_.notify_all();
}

void FillWorker::waitUntilIdle() {
  std::unique_lock<std::mutex> lock(mutex_);
  idle_.wait(lock, [this] { return jobs_.empty() || stop_; });
}

void FillWorker::run() {
  std::unique_lock<std::mutex> lock(mutex_);
  while (!stop_) {
    if (jobs_.empty()) {
      idle_.notify_all();
      wake_.wait(lock, [this] { return stop_ || !jobs_.empty(); });
      continue;
    }
    auto next = std::min_element(jobs_.begin(), jobs_.end(),
                                 [](const Job& a, const Job& b) { return a.due < b.due; });
    if (Clock::now() < next->due) {
      // Woken early by a new job (which may fall due sooner), by stop, or spuriously: look again.
      wake_.wait_until(lock, next->due);
      continue;
    }
    const bool fills = next->fills;
    jobs_.erase(next);
    // Under the lock, so that waitUntilIdle returns only after the answer has been handed on.
    answer_(fills);
  }
  idle_.notify_all();
}

}  // namespace ys::adnet
