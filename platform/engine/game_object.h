#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "component.h"
#include "rect.h"
#include "widgets.h"

namespace ys {

/// A node of the scene: a name, an on/off state, ordered children, components and widgets.
/// Position among the children is meaning: the game addresses parts of the scene by child index.
class GameObject {
 public:
  explicit GameObject(std::string name, GameObject* parent = nullptr);
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  const std::string& name() const { return name_; }
  GameObject* parent() const { return parent_; }

  /// Direct child at zero-based position n; nullptr when there is none.
  GameObject* child(std::size_t n) const;
  std::size_t childCount() const { return children_.size(); }
  GameObject* findChild(std::string_view name) const;
  /// The child that one step of a path names: "#n" the child at position n, any other step the child of
  /// that name; nullptr when there is none.
  GameObject* childByStep(std::string_view step) const;
  GameObject& addChild(std::string name);

  /// Own on/off state ("self") and whether it and every ancestor are on.
  bool activeSelf() const { return active_; }
  bool activeInHierarchy() const;
  void setActive(bool on) { active_ = on; }

  /// "/Root/A/B", built from names.
  std::string path() const;

  /// Layout rectangle in reference coordinates (absolute; the scene gives it relative to the parent).
  const Rect& rect() const { return rect_; }
  void setRect(const Rect& r) { rect_ = r; }

  // Widgets: at most one of each kind; nullptr when the object has none.
  Image* image() { return image_ ? &*image_ : nullptr; }
  const Image* image() const { return image_ ? &*image_ : nullptr; }
  Text* text() { return text_ ? &*text_ : nullptr; }
  const Text* text() const { return text_ ? &*text_ : nullptr; }
  Outline* outline() { return outline_ ? &*outline_ : nullptr; }
  const Outline* outline() const { return outline_ ? &*outline_ : nullptr; }
  Button* button() { return button_ ? &*button_ : nullptr; }
  const Button* button() const { return button_ ? &*button_ : nullptr; }
  Music* music() { return music_ ? &*music_ : nullptr; }
  const Music* music() const { return music_ ? &*music_ : nullptr; }
  Sound* sound() { return sound_ ? &*sound_ : nullptr; }
  const Sound* sound() const { return sound_ ? &*sound_ : nullptr; }
  Motion* motion() { return motion_ ? &*motion_ : nullptr; }
  const Motion* motion() const { return motion_ ? &*motion_ : nullptr; }
  Image& addImage() { return image_.emplace(); }
  Text& addText() { return text_.emplace(); }
  Outline& addOutline() { return outline_.emplace(); }
  Button& addButton() { return button_.emplace(); }
  Music& addMusic() { return music_.emplace(); }
  Sound& addSound() { return sound_.emplace(); }
  Motion& addMotion() { return motion_.emplace(); }

  /// The first component of type T on this object, or nullptr.
  template <class T>
  T* getComponent() const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  Component& addComponent(std::unique_ptr<Component> c);

 private:
  std::string name_;
  GameObject* parent_;
  bool active_ = true;
  Rect rect_;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  std::optional<Image> image_;
  std::optional<Text> text_;
  std::optional<Outline> outline_;
  std::optional<Button> button_;
  std::optional<Music> music_;
  std::optional<Sound> sound_;
  std::optional<Motion> motion_;
};

/// The n of a step "#n" (a position, counted from 0); nothing for any other step.
std::optional<std::size_t> stepPosition(std::string_view step);

/// Resolves "/Root/A/#2/B" among `roots`: names from a root, "#n" for child n; nullptr when nothing is there.
GameObject* resolvePath(const std::vector<std::unique_ptr<GameObject>>& roots, std::string_view path);

template <class T>
T* Component::getComponent() const {
  return object_->getComponent<T>();
}

}  // namespace ys
