#pragma once

// A component's table of the parts it reaches in the scene by child position. One table serves three
// ends: registered with ComponentType::parts(), it declares the needs that make the loader refuse a scene
// without a part (naming the part); resolved when the scene loads, it fills a struct of named members, so the
// code says `dogruPopUp.mesaj` and never repeats a position; exported, it lets the scene generator check the
// scene it writes against the same positions.

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "platform/engine/game_object.h"

namespace ys {

/// A widget that an object reached by child position must carry.
enum class Widget { Image, Text, Outline, Button };

/// Where a row of a table that is generated from a rule puts its object, for a Parts that holds
/// numbered parts in an array or a list: a member pointer cannot name one element of those.
template <class Parts>
using PartSetter = std::function<void(Parts&, GameObject&)>;

/// One part: its name, its path under the field's object ("#2/#1/#0": child 2, its child 1, its child
/// 0) and the member of Parts that takes it: the object, or the Text or Image it must carry, or a
/// setter that takes the object.
template <class Parts>
struct ScenePart {
  std::string name;
  std::string path;
  std::variant<GameObject * Parts::*, Text * Parts::*, Image * Parts::*, PartSetter<Parts>> member;

  std::vector<Widget> widgets() const {
    if (std::holds_alternative<Text * Parts::*>(member)) return {Widget::Text};
    if (std::holds_alternative<Image * Parts::*>(member)) return {Widget::Image};
    return {};
  }
};

template <class Parts>
using ScenePartTable = std::vector<ScenePart<Parts>>;

/// The object at `path` under `root`, or nullptr where the scene lacks it.
GameObject* objectAt(GameObject& root, const std::string& path);

/// Fills `parts` afresh from the parts of `table` under `root`. The loader has refused a scene that
/// lacks one.
template <class Parts>
void resolveParts(GameObject& root, const ScenePartTable<Parts>& table, Parts& parts) {
  parts = Parts{};  // a setter may append, so a second resolve must not find the first one's objects
  for (const ScenePart<Parts>& part : table) {
    GameObject* o = objectAt(root, part.path);
    if (auto m = std::get_if<GameObject * Parts::*>(&part.member)) parts.** m = o;
    if (auto m = std::get_if<Text * Parts::*>(&part.member)) parts.** m = o->text();
    if (auto m = std::get_if<Image * Parts::*>(&part.member)) parts.** m = o->image();
    if (auto set = std::get_if<PartSetter<Parts>>(&part.member)) (*set)(parts, *o);
  }
}

}  // namespace ys
