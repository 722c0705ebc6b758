#pragma once

namespace ys::game {

/// The services that the app hands to the game's components when it registers them.
struct GameServices {};

}  // namespace ys::game
