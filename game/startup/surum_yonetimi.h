#pragma once

#include <string>

#include "platform/engine/component.h"
#include "platform/scene/registry.h"

namespace ys::game {

/// Holds the version text of the application. Nothing in the game reads it.
class SCSurumYonetimi : public Component {
 public:
  std::string mevcutUygulamaSurumuUU = "100ZeqDos";
};

void registerSCSurumYonetimi(ComponentRegistry& registry);

}  // namespace ys::game
