#pragma once

#include <vector>

#include "game/game_services.h"
#include "platform/scene/registry.h"

namespace ys::game {

/// Registers every component type of the game, with its scene fields and button handlers, so that
/// assets/scene.json can name them.
void registerComponents(ComponentRegistry& registry, const GameServices& services);

/// The same registrations one type at a time, in order, for a start that a page runs in tasks.
using ComponentRegistration = void (*)(ComponentRegistry&, const GameServices&);
const std::vector<ComponentRegistration>& componentRegistrations();

}  // namespace ys::game
