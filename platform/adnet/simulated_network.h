#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "platform/adnet/advert_service.h"
#include "platform/adnet/unit_id_acceptance.h"
#include "platform/engine/engine.h"

namespace ys::adnet {

/// What the simulated networks share: the acceptance of unit ids, the record of load requests, the
/// loaded and showing states and the two reports. How a request gets its answer and how an advert is
/// shown is up to each kind. It never keeps a unit id, only what it made of one, so there is nothing
/// of it to print.
///
/// Lives on the main thread and must not outlive `engine`. Work it queues on the engine checks that
/// the network is still there, and subscriptions may outlive it.
class SimulatedAdNetwork : public AdvertService, public RewardedVideo {
 public:
  ~SimulatedAdNetwork() override;
  SimulatedAdNetwork(const SimulatedAdNetwork&) = delete;
  SimulatedAdNetwork& operator=(const SimulatedAdNetwork&) = delete;

  RewardedVideo& rewardedVideo() override { return *this; }

  Subscription onRewardEarned(RewardHandler handler) override;
  Subscription onClosed(ClosedHandler handler) override;
  void load(const AdRequest& request, const std::optional<std::string>& unitId) final;
  bool isLoaded() const final;
  void show() final;

  /// Whether an advert is on the screen: from show() until its closed report reaches the game.
  bool showing() const;
  /// Load requests made since the start.
  std::uint64_t requestCount() const { return requestCount_; }
  /// What the newest request's unit id came to; nothing before the first request.
  std::optional<RequestVerdict> lastRequest() const { return lastRequest_; }

 protected:
  SimulatedAdNetwork(Engine& engine, UnitIdAcceptance acceptance);

  /// A load request was made; `canFill` is false when its id was absent or not accepted.
  virtual void requestMade(bool canFill) = 0;
  /// The loaded advert has just become the showing one.
  virtual void advertShown() = 0;

  Engine& engine() const { return engine_; }

  // On the main thread, now.
  void fillNow();
  void rewardNow();
  void closeNow();
  // From any thread; the change reaches the game at the start of the next frame.
  void postFill();
  void postReward();
  void postClosed();

 private:
  struct State;
  void post(std::function<void(State&)> change);

  Engine& engine_;
  UnitIdAcceptance acceptance_;
  std::shared_ptr<State> state_;
  std::uint64_t requestCount_ = 0;
  std::optional<RequestVerdict> lastRequest_;
};

}  // namespace ys::adnet
