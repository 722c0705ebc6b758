#pragma once

#include <memory>
#include <vector>

#include "platform/adnet/fill_timer.h"

namespace ys::adnet {

/// The fill timer of a build without threads: while requests wait, it looks at the clock at the start
/// of every frame (among the engine's posts, where a worker's answer would arrive) and answers those
/// that have fallen due, earliest first. An idle timer puts nothing in the engine's queue.
class FrameFillTimer : public FillTimer {
 public:
  using Answer = std::function<void(bool filled)>;

  FrameFillTimer(Engine& engine, SteadyClock clock, Answer answer);
  /// Requests still waiting are dropped unanswered; a look already queued finds nothing.
  ~FrameFillTimer() override = default;
  FrameFillTimer(const FrameFillTimer&) = delete;
  FrameFillTimer& operator=(const FrameFillTimer&) = delete;

  void submit(const FillPlan& plan) override;
  /// Nothing to wait for: answers are given at the start of a frame, on this thread.
  void waitUntilDueAnswered() override {}

 private:
  struct Job {
    std::chrono::steady_clock::time_point due;
    bool fills;
  };
  struct Waiting {
    std::vector<Job> jobs;
    bool looking = false;  // a look is queued for the next frame
  };

  void lookNextFrame();
  void answerDue();

  Engine& engine_;
  SteadyClock clock_;
  Answer answer_;
  std::shared_ptr<Waiting> waiting_ = std::make_shared<Waiting>();
};

}  // namespace ys::adnet
