#include "platform/render/waiting_sprites.h"

#include <algorithm>

#include "platform/engine/engine.h"

namespace ys::render {

namespace {

void add(std::vector<std::string>& paths, const Image* image) {
  if (image == nullptr || image->sprite.path.empty()) return;
  if (std::find(paths.begin(), paths.end(), image->sprite.path) == paths.end())
    paths.push_back(image->sprite.path);
}

// `o` is shown: its drained image waits for a fill, a child that is off waits for a switch.
void walkShown(const GameObject& o, std::vector<std::string>& paths) {
  if (const Image* image = o.image(); image != nullptr && image->fillAmount() <= 0) add(paths, image);
  for (std::size_t i = 0; i < o.childCount(); ++i) {
    const GameObject& child = *o.child(i);
    if (child.activeSelf())
      walkShown(child, paths);
    else
      add(paths, child.image());
  }
}

}  // namespace

std::vector<std::string> waitingSprites(const Engine& engine) {
  std::vector<std::string> paths;
  for (const auto& root : engine.roots())
    if (root->activeSelf()) walkShown(*root, paths);
  return paths;
}

}  // namespace ys::render
