#include "game_object.h"

#include <charconv>

namespace ys {

GameObject::GameObject(std::string name, GameObject* parent) : name_(std::move(name)), parent_(parent) {}

GameObject::~GameObject() = default;

GameObject* GameObject::child(std::size_t n) const {
  return n < children_.size() ? children_[n].get() : nullptr;
}

GameObject* GameObject::findChild(std::string_view name) const {
  for (const auto& c : children_)
    if (c->name() == name) return c.get();
  return nullptr;
}

GameObject* GameObject::childByStep(std::string_view step) const {
  if (step.empty() || step.front() != '#') return findChild(step);
  const auto n = stepPosition(step);
  return n ? child(*n) : nullptr;
}

std::optional<std::size_t> stepPosition(std::string_view step) {
  if (step.size() < 2 || step.front() != '#') return std::nullopt;
  std::size_t n = 0;
  const auto [end, ec] = std::from_chars(step.data() + 1, step.data() + step.size(), n);
  if (ec != std::errc{} || end != step.data() + step.size()) return std::nullopt;
  return n;
}

GameObject& GameObject::addChild(std::string name) {
  children_.push_back(std::make_unique<GameObject>(std::move(name), this));
  return *children_.back();
}

bool GameObject::activeInHierarchy() const {
  for (const GameObject* o = this; o != nullptr; o = o->parent_)
    if (!o->active_) return false;
  return true;
}

std::string GameObject::path() const {
  if (parent_ == nullptr) return "/" + name_;
  return parent_->path() + "/" + name_;
}

Component& GameObject::addComponent(std::unique_ptr<Component> c) {
  c->object_ = this;
  components_.push_back(std::move(c));
  return *components_.back();
}

GameObject* resolvePath(const std::vector<std::unique_ptr<GameObject>>& roots, std::string_view path) {
  if (path.empty() || path.front() != '/') return nullptr;
  path.remove_prefix(1);
  GameObject* current = nullptr;
  while (!path.empty()) {
    const std::size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (part.empty()) return nullptr;
    if (current == nullptr) {
      // The first part names a root object; "#n" picks root n.
      for (const auto& r : roots)
        if (r->name() == part) current = r.get();
      if (current == nullptr)
        if (const auto n = stepPosition(part); n && *n < roots.size()) current = roots[*n].get();
    } else {
      current = current->childByStep(part);
    }
    if (current == nullptr) return nullptr;
  }
  return current;
}

}  // namespace ys
