#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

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
  /// The link a phone's camera opens to take the game to the browser: the browser game's address, then
  /// '#' and the code; empty, the move screen shows no QR code.
  std::string browserAddress;
  /// A PNG of the QR code of a text, where this build can make one.
  std::function<std::vector<std::uint8_t>(const std::string&)> qrPicture;
  /// Set where the page has a move panel of its own (the browser): the move button opens that instead.
  std::function<void()> openPageMovePanel;
};

}  // namespace ys::game
