#pragma once

namespace ys {

class Engine;
class GameObject;

/// A script component owned by its object. The scene constructs every component first (constructors
/// may fill fixed data), then runs every start() once in the order the scene lists the components,
/// then update() once per frame for each component on an object active in the hierarchy.
class Component {
 public:
  virtual ~Component() = default;

  /// Runs once, after every component of the scene has been constructed and its fields bound.
  virtual void start() {}
  /// Runs once per frame; dt is the frame's elapsed game time (real time times the time scale).
  virtual void update(float dt) { (void)dt; }

  GameObject& gameObject() const { return *object_; }
  Engine& engine() const { return *engine_; }

  /// A sibling component on the same object, or nullptr.
  template <class T>
  T* getComponent() const;

 private:
  friend class GameObject;
  friend class Engine;
  GameObject* object_ = nullptr;
  Engine* engine_ = nullptr;
};

}  // namespace ys
