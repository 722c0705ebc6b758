#pragma once

#include <chrono>
#include <functional>

#include "platform/adnet/steady_clock.h"
#include "platform/engine/component.h"
#include "platform/engine/engine.h"

namespace ys::adnet {

/// The simulated network's own full-screen advert: a countdown and a close control, made of engine
/// objects on a root of its own added last, so that it is drawn over the game and swallows every tap
/// that misses its close control. It counts real time on its own clock, not the engine's game time:
/// the game shows adverts from pop-ups that freeze its clock.
///
/// The component and its objects belong to the engine, like any other part of the scene.
class AdvertScreen : public Component {
 public:
  /// Called once per opening: `watched` when the countdown ran out, false when closed before.
  using Finished = std::function<void(bool watched)>;

  /// Builds the hidden screen as the engine's last root.
  static AdvertScreen& create(Engine& engine, SteadyClock clock, std::chrono::milliseconds length);

  AdvertScreen(SteadyClock clock, std::chrono::milliseconds length);

  void open(Finished finished);
  bool isOpen() const;
  /// The tap on the close control.
  void closeEarly();
  /// Hides the screen without telling anyone, for a network that goes away before the engine.
  void detach();

  void update(float dt) override;

 private:
  void finish(bool watched);
  void showRemaining(std::chrono::steady_clock::duration remaining);

  SteadyClock clock_;
  std::chrono::milliseconds length_;
  std::chrono::steady_clock::time_point endsAt_{};
  Finished finished_;
  Text* countdown_ = nullptr;  // on a child of this object
};

}  // namespace ys::adnet
