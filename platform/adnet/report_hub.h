#pragma once

#include <cstdint>
#include <map>

#include "platform/adnet/advert_service.h"

namespace ys::adnet {

/// The handlers of the two reports and their delivery. Main thread only: whoever reports from
/// another thread goes through the engine's queue first.
class ReportHub {
 public:
  using HandlerId = std::uint64_t;

  explicit ReportHub(const RewardedVideo& sender) : sender_(sender) {}

  HandlerId addRewardHandler(RewardHandler handler);
  HandlerId addClosedHandler(ClosedHandler handler);
  void remove(HandlerId id);

  /// Calls every reward handler in the order they subscribed. A handler may subscribe or unsubscribe
  /// others; one removed during the delivery is not called.
  void deliverReward(const Reward& reward) const;
  void deliverClosed(const AdvertEvent& event) const;

 private:
  template <class Handler, class... Args>
  void deliver(const std::map<HandlerId, Handler>& handlers, const Args&... args) const;

  const RewardedVideo& sender_;
  HandlerId nextId_ = 1;
  std::map<HandlerId, RewardHandler> rewardHandlers_;
  std::map<HandlerId, ClosedHandler> closedHandlers_;
};

}  // namespace ys::adnet
