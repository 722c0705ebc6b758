#pragma once

namespace ys::adnet {
class AdvertService;
}

namespace ys::game {

/// The services that the app hands to the game's components when it registers them.
struct GameServices {
  /// The rewarded-video advertising service of the run; none: the advert buttons stay off.
  adnet::AdvertService* adverts = nullptr;
};

}  // namespace ys::game
