#include "platform/adnet/frame_fill_timer.h"

#include <algorithm>

namespace ys::adnet {

FrameFillTimer::FrameFillTimer(Engine& engine, SteadyClock clock, Answer answer)
    : engine_(engine), clock_(std::move(clock)), answer_(std::move(answer)) {}

void FrameFillTimer::submit(const FillPlan& plan) {
  waiting_->jobs.push_back({clock_() + plan.delay, plan.fills});
  lookNextFrame();
}

void FrameFillTimer::lookNextFrame() {
  if (waiting_->looking) return;
  waiting_->looking = true;
  // The timer may be gone by the time the look runs; the weak pointer tells.
  std::weak_ptr<Waiting> waiting = waiting_;
  engine_.post([this, waiting] {
    const auto alive = waiting.lock();
    if (!alive) return;
    alive->looking = false;
    answerDue();
  });
}

void FrameFillTimer::answerDue() {
  const auto now = clock_();
  auto& jobs = waiting_->jobs;
  // Earliest first, and among equals the first submitted, as the worker thread answers them.
  std::stable_sort(jobs.begin(), jobs.end(), [](const Job& a, const Job& b) { return a.due < b.due; });
  const auto firstLater =
      std::find_if(jobs.begin(), jobs.end(), [&](const Job& job) { return job.due > now; });
  std::vector<Job> due(jobs.begin(), firstLater);
  jobs.erase(jobs.begin(), firstLater);
  if (!jobs.empty()) lookNextFrame();
  for (const Job& job : due) answer_(job.fills);
}

}  // namespace ys::adnet
