#pragma once

#include "game/game_services.h"
#include "platform/scene/registry.h"

namespace ys::game {

/// Registers every component type of the game, with its scene fields and button handlers, so that
/// assets/scene.json can name them.
void registerComponents(ComponentRegistry& registry, const GameServices& services);

}  // namespace ys::game
