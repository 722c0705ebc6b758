#include "tap_check.h"

#include "command_support.h"
#include "number_text.h"

namespace ys {

TapVerdict checkTapOn(const Engine& engine, const GameObject& target) {
  if (target.button() == nullptr) return {false, lacks(target, "button")};
  for (const GameObject* o = &target; o != nullptr; o = o->parent())
    if (!o->activeSelf()) return {false, "hidden: '" + o->path() + "' is off"};
  const Vec2 centre = target.rect().centre();
  const std::string at = " at (" + formatShort(centre.x) + ", " + formatShort(centre.y) + ")";
  const TapResult tap = engine.hitTest(centre);
  if (tap.hit == nullptr) return {false, "nothing that catches taps is" + at};
  if (tap.button != &target) return {false, "covered by '" + tap.hit->path() + "'" + at};
  if (!target.button()->interactable) return {false, "not interactable"};
  return {true, ""};
}

}  // namespace ys
