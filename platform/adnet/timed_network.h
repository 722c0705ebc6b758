#pragma once

#include <chrono>

#include "platform/adnet/advert_screen.h"
#include "platform/adnet/fill_plan.h"
#include "platform/adnet/fill_timer.h"
#include "platform/adnet/simulated_network.h"

namespace ys::adnet {

struct TimedNetworkOptions {
  /// How each accepted request will be answered; empty: a RandomFillPlanner from std::random_device.
  FillPlanner planner;
  /// What the fill timer and the advert's countdown read; empty: std::chrono::steady_clock::now.
  SteadyClock clock;
  /// Who waits for each request's delay; a build without threads has only FillTiming::frames.
  FillTiming fillTiming = kDefaultFillTiming;
  /// How long an advert runs before its reward is earned.
  std::chrono::milliseconds advertLength{5000};
};

/// The simulated network of a played game: a fill timer (a worker thread, or the main thread frame by
/// frame) answers each accepted request after its delay, and a shown advert runs full screen with a countdown
/// and a close control. Watched to the end it reports the reward and then the close; closed before the end,
/// only the close. Every answer and report reaches the game through the engine's queue, at the start of a
/// frame.
class TimedAdNetwork : public SimulatedAdNetwork {
 public:
  TimedAdNetwork(Engine& engine, UnitIdAcceptance acceptance, TimedNetworkOptions options = {});
  ~TimedAdNetwork() override;

  /// Blocks until the fill timer has answered every request due by the clock; the answers still reach
  /// the game only at the start of the next frame.
  void waitUntilAnswered() { fills_->waitUntilDueAnswered(); }
  /// The advert screen, once an advert has been shown; it belongs to the engine.
  AdvertScreen* screen() const { return screen_; }

 private:
  void requestMade(bool canFill) override;
  void advertShown() override;
  void advertFinished(bool watched);

  TimedNetworkOptions options_;
  AdvertScreen* screen_ = nullptr;
  std::unique_ptr<FillTimer> fills_;  // last: stopped first, while everything it reaches is still there
};

}  // namespace ys::adnet
