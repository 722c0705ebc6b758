#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/adnet/subscription.h"

namespace ys::adnet {

class RewardedVideo;

/// What the network says a watched advert earned. The game pays its own reward and ignores this.
struct Reward {
  std::string type;
  double amount = 0;
};

/// What comes with the closed report.
struct AdvertEvent {};

/// An advert request. The game asks for no targeting, keywords or test settings, so it is empty.
struct AdRequest {};

using RewardHandler = std::function<void(const RewardedVideo& sender, const Reward& reward)>;
using ClosedHandler = std::function<void(const RewardedVideo& sender, const AdvertEvent& event)>;

/// The rewarded-video object of an advert network: one for the whole run, usable at once.
/// Every call is made on the main thread, and both reports reach their handlers there: a network that
/// works on a thread of its own hands them to the engine, which delivers them at the start of a frame.
class RewardedVideo {
 public:
  virtual ~RewardedVideo() = default;

  /// The player has watched a shown advert far enough to earn its reward.
  virtual Subscription onRewardEarned(RewardHandler handler) = 0;
  /// A shown advert has been closed, whether or not its reward was earned.
  virtual Subscription onClosed(ClosedHandler handler) = 0;

  /// Asks for an advert and returns at once; isLoaded() tells later whether one came. `unitId` is
  /// absent when the game could not form it; such a request, and one whose id the network does not
  /// accept, never fills. Load failures are not reported: the game simply asks again later.
  virtual void load(const AdRequest& request, const std::optional<std::string>& unitId) = 0;
  /// True from the moment an advert is ready to be shown until it has been shown.
  virtual bool isLoaded() const = 0;
  /// Shows the loaded advert over the game; the reports follow. Without a loaded advert it does nothing.
  virtual void show() = 0;
};

/// The advertising service as the game sees it.
class AdvertService {
 public:
  virtual ~AdvertService() = default;

  /// The same object every time.
  virtual RewardedVideo& rewardedVideo() = 0;
  /// A request with nothing in it.
  AdRequest buildRequest() const { return AdRequest{}; }
};

}  // namespace ys::adnet
