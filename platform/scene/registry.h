#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/scene/scene_parts.h"

namespace ys {

/// What a scene field holds, and so what the scene file gives for it.
enum class FieldKind {
  Object,   // an object path
  Text,     // an object path; the field takes that object's Text
  Image,    // an object path; the field takes that object's Image
  Outline,  // an object path; the field takes that object's Outline
  Button,   // an object path; the field takes that object's Button
  Sound,    // an object path; the field takes that object's Sound (one the component starts itself)
  Sprite,   // a resource path that must name a sprite
  Color,    // "#RRGGBB" or "#RRGGBBAA"; optional
  String,   // any text; optional
};

/// What the scene loader resolved for one field.
struct FieldValue {
  GameObject* object = nullptr;
  Sprite sprite;
  Color color;
  std::string string;
};

enum class ArgKind { None, Int, Bool };

/// One place under a field's object that its component reaches by position: the scene loader refuses a
/// scene where it is missing, so the component never meets a null child or widget.
struct ChildNeed {
  std::vector<std::string> steps;  // "#n" for child n, or a child's name; none for the object itself
  std::vector<Widget> widgets;     // what the object at the end must carry
  bool underEveryChild = false;    // the steps start at each child the object has, however many
  std::string part;                // the name of the part of a component's table, if it is one

  /// What is missing under `object`, as "'/A/B' has no child #2/#0 with a Text", or "" when nothing is.
  std::string unmetIn(const GameObject& object) const;
};

struct FieldInfo {
  std::string name;
  FieldKind kind;
  bool required;
  std::function<void(Component&, const FieldValue&)> assign;
  std::vector<ChildNeed> needs;  // checked in this order; only for a field given as an object path
};

struct HandlerInfo {
  std::string name;
  ArgKind arg;
  std::function<void(Component&, const HandlerArg&)> invoke;
};

struct ComponentInfo {
  std::string name;
  std::function<std::unique_ptr<Component>()> create;
  std::vector<FieldInfo> fields;
  std::vector<HandlerInfo> handlers;

  const FieldInfo* field(const std::string& n) const;
  const HandlerInfo* handler(const std::string& n) const;
  /// The field `n` declared so far, to add to; a name not declared is a programming error.
  FieldInfo* fieldToExtend(const std::string& n);
  /// A field or handler name given twice is a programming error: std::logic_error with the name.
  void refuseTakenName(const std::string& n) const;

  /// Adds to field `fieldName` one need per path ("#2/#0/#1": child 2, its child 0, its child 1).
  /// A field not declared yet, one that holds no object path, or a malformed path is a programming
  /// error: std::logic_error.
  void addNeeds(const std::string& fieldName, const std::vector<std::string>& paths,
                const std::vector<Widget>& widgets, bool underEveryChild, const std::string& part = "");
};

/// The component types a scene may use, with their scene fields and button handlers by name.
class ComponentRegistry {
 public:
  /// A name registered twice is a programming error: std::logic_error with the name.
  ComponentInfo& add(std::string name, std::function<std::unique_ptr<Component>()> create);
  const ComponentInfo* find(const std::string& name) const;
  /// Every registered component, by name.
  const std::map<std::string, ComponentInfo>& all() const { return infos_; }
  /// The registered name of a component, or "" when its type is not registered.
  std::string nameOf(const Component& c) const;
  void recordType(const std::string& name, std::type_index type) { types_.emplace(type, name); }

 private:
  std::map<std::string, ComponentInfo> infos_;
  std::map<std::type_index, std::string> types_;
};

/// Declares one component type: its scene fields (kind deduced from the member's type) and handlers.
///   ComponentType<SCOrnek>(registry, "SCOrnek")
///       .field("baslikTXT", &SCOrnek::baslikTXT)
///       .field("panelGO", &SCOrnek::panelGO)
///       .needs("panelGO", {"#1/#0"}, {Widget::Text})
///       .handler("BTN_Ac", &SCOrnek::BTN_Ac);
template <class T>
class ComponentType {
 public:
  ComponentType(ComponentRegistry& registry, std::string name)
      : info_(registry.add(name, [] { return std::make_unique<T>(); })) {
    registry.recordType(name, std::type_index(typeid(T)));
  }
  /// For a component that needs services handed to its constructor.
  ComponentType(ComponentRegistry& registry, std::string name, std::function<std::unique_ptr<T>()> create)
      : info_(registry.add(
            name, [create = std::move(create)]() -> std::unique_ptr<Component> { return create(); })) {
    registry.recordType(name, std::type_index(typeid(T)));
  }

  ComponentType& field(std::string name, GameObject* T::*m) {
    return add(std::move(name), FieldKind::Object, true, [m](T& t, const FieldValue& v) { t.*m = v.object; });
  }
  ComponentType& field(std::string name, Text* T::*m) {
    return add(std::move(name), FieldKind::Text, true,
               [m](T& t, const FieldValue& v) { t.*m = v.object->text(); });
  }
  ComponentType& field(std::string name, Image* T::*m) {
    return add(std::move(name), FieldKind::Image, true,
               [m](T& t, const FieldValue& v) { t.*m = v.object->image(); });
  }
  ComponentType& field(std::string name, Outline* T::*m) {
    return add(std::move(name), FieldKind::Outline, true,
               [m](T& t, const FieldValue& v) { t.*m = v.object->outline(); });
  }
  ComponentType& field(std::string name, Button* T::*m) {
    return add(std::move(name), FieldKind::Button, true,
               [m](T& t, const FieldValue& v) { t.*m = v.object->button(); });
  }
  ComponentType& field(std::string name, const Sound* T::*m) {
    return add(std::move(name), FieldKind::Sound, true,
               [m](T& t, const FieldValue& v) { t.*m = v.object->sound(); });
  }
  ComponentType& field(std::string name, Sprite T::*m) {
    return add(std::move(name), FieldKind::Sprite, true, [m](T& t, const FieldValue& v) { t.*m = v.sprite; });
  }
  ComponentType& field(std::string name, Color T::*m) {
    return add(std::move(name), FieldKind::Color, false, [m](T& t, const FieldValue& v) { t.*m = v.color; });
  }
  ComponentType& field(std::string name, std::string T::*m) {
    return add(std::move(name), FieldKind::String, false,
               [m](T& t, const FieldValue& v) { t.*m = v.string; });
  }

  /// The component reaches each of `paths` under the object of the field declared as `fieldName`, and
  /// uses the widgets listed there: the scene loader refuses a scene that lacks one, naming it.
  ComponentType& needs(const std::string& fieldName, const std::vector<std::string>& paths,
                       const std::vector<Widget>& widgets = {}) {
    info_.addNeeds(fieldName, paths, widgets, false);
    return *this;
  }
  /// As needs(), for one named part of the component's table of parts (scene_parts.h): the loader's
  /// refusal names the part.
  ComponentType& part(const std::string& fieldName, const std::string& partName, const std::string& path,
                      const std::vector<Widget>& widgets) {
    info_.addNeeds(fieldName, {path}, widgets, false, partName);
    return *this;
  }
  /// part() for every row of `table`, all under the field `fieldName`; when the loader assigns that
  /// field it also fills the member `into` from the table, so the parts are there before any start
  /// handler runs, whatever the order of starts.
  template <class Parts>
  ComponentType& parts(const std::string& fieldName, const ScenePartTable<Parts>& table, Parts T::*into) {
    for (const auto& row : table) part(fieldName, row.name, row.path, row.widgets());
    FieldInfo* f = info_.fieldToExtend(fieldName);
    f->assign = [assign = std::move(f->assign), table = &table, into](Component& c, const FieldValue& v) {
      assign(c, v);
      resolveParts(*v.object, *table, static_cast<T&>(c).*into);
    };
    return *this;
  }
  /// As needs(), for code that walks every child of the field's object: each of `paths` must be under
  /// each child it has.
  ComponentType& needsUnderEveryChild(const std::string& fieldName, const std::vector<std::string>& paths,
                                      const std::vector<Widget>& widgets = {}) {
    info_.addNeeds(fieldName, paths, widgets, true);
    return *this;
  }

  ComponentType& handler(std::string name, void (T::*h)()) {
    info_.refuseTakenName(name);
    info_.handlers.push_back({std::move(name), ArgKind::None,
                              [h](Component& c, const HandlerArg&) { (static_cast<T&>(c).*h)(); }});
    return *this;
  }
  ComponentType& handler(std::string name, void (T::*h)(int)) {
    info_.refuseTakenName(name);
    info_.handlers.push_back({std::move(name), ArgKind::Int, [h](Component& c, const HandlerArg& a) {
                                (static_cast<T&>(c).*h)(std::get<int>(a));
                              }});
    return *this;
  }
  ComponentType& handler(std::string name, void (T::*h)(bool)) {
    info_.refuseTakenName(name);
    info_.handlers.push_back({std::move(name), ArgKind::Bool, [h](Component& c, const HandlerArg& a) {
                                (static_cast<T&>(c).*h)(std::get<bool>(a));
                              }});
    return *this;
  }

 private:
  ComponentType& add(std::string name, FieldKind kind, bool required,
                     std::function<void(T&, const FieldValue&)> fn) {
    info_.refuseTakenName(name);
    info_.fields.push_back(
        {std::move(name),
         kind,
         required,
         [fn = std::move(fn)](Component& c, const FieldValue& v) { fn(static_cast<T&>(c), v); },
         {}});
    return *this;
  }

  ComponentInfo& info_;
};

}  // namespace ys
