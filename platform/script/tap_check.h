#pragma once

#include <string>

#include "platform/engine/engine.h"

namespace ys {

/// Whether a tap at the centre of an object's rectangle reaches an interactable Button of that object.
struct TapVerdict {
  bool reaches = false;
  std::string why;  // when it does not: hidden, covered by another widget, not interactable, no button
};

/// Judges a tap on `target` the way Engine::tap would deliver it, without tapping.
TapVerdict checkTapOn(const Engine& engine, const GameObject& target);

}  // namespace ys
