#pragma once

#include <string>
#include <vector>

#include "platform/engine/rect.h"

namespace ys {
class Engine;
class GameObject;
}  // namespace ys

namespace ys::render {

// The controls of a frame as a screen reader should find them: each a front end can put over its
// picture of the scene (the browser's accessible elements over the canvas), pressed by tapping the
// centre of `rect` so that whatever blocks a tap blocks it too.

enum class ControlRole { Button, Switch };

struct AccessibleControl {
  const GameObject* object = nullptr;  // the button
  std::string name;
  ControlRole role = ControlRole::Button;
  bool checked = false;  // a switch's state
  Rect rect;             // where the button rests, in reference coordinates

  bool operator==(const AccessibleControl&) const = default;
};

/// The button's name: its label filled in (see parseLabel), or without one its own text, i.e. the
/// texts shown on it and under it, without colour tags, lines joined by a space.
std::string controlName(const GameObject& button);

/// The buttons a tap would reach now, in reading order, named; a button with `switchOn` is a switch
/// in that state.
std::vector<AccessibleControl> accessibleControls(const Engine& engine);

}  // namespace ys::render
