#include "game/ads/no_advert_service.h"

namespace ys::game {

namespace {

class NoAdvertService final : public adnet::AdvertService, public adnet::RewardedVideo {
 public:
  adnet::RewardedVideo& rewardedVideo() override { return *this; }
  adnet::Subscription onRewardEarned(adnet::RewardHandler) override { return {}; }
  adnet::Subscription onClosed(adnet::ClosedHandler) override { return {}; }
  void load(const adnet::AdRequest&, const std::optional<std::string>&) override {}
  bool isLoaded() const override { return false; }
  void show() override {}
};

}  // namespace

adnet::AdvertService& noAdvertService() {
  static NoAdvertService none;
  return none;
}

}  // namespace ys::game
