#pragma once

// The game's own scene file, loaded with every component of the game: what each launch of the tests of
// tests/game/ starts from.

#include <string>

#include "game/register_components.h"
#include "platform/adnet/advert_service.h"
#include "platform/engine/engine.h"
#include "platform/scene/scene_loader.h"

namespace ys::game::testing {

/// Loads assets/scene.json into `engine`, the components registered in `registry` with `adverts` as
/// the advert service.
inline Result<LoadedScene> loadGameScene(Engine& engine, ComponentRegistry& registry,
                                         adnet::AdvertService& adverts) {
  GameServices services;
  services.adverts = &adverts;
  registerComponents(registry, services);
  return loadSceneFile(engine, registry, std::string(YEDISORU_SOURCE_DIR) + "/assets/scene.json");
}

}  // namespace ys::game::testing
