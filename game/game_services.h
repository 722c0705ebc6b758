#pragma once

#include <functional>
#include <string>

namespace ys::adnet {
class AdvertService;
}

namespace ys::game {

/// The services that the app hands to the game's components when it registers them.
struct GameServices {
  /// The rewarded-video advertising service of the run; none: the advert buttons stay off.
  adnet::AdvertService* adverts = nullptr;
  /// Where the move screen saves the game as a file for the player to carry: a folder they can find.
  std::string moveFileFolder;
  /// Set where the page has a move panel of its own (the browser): the move button opens that instead.
  std::function<void()> openPageMovePanel;
};

}  // namespace ys::game
