#include "registry.h"

namespace ys {

const FieldInfo* ComponentInfo::field(const std::string& n) const {
  for (const auto& f : fields)
    if (f.name == n) return &f;
  return nullptr;
}

const HandlerInfo* ComponentInfo::handler(const std::string& n) const {
  for (const auto& h : handlers)
    if (h.name == n) return &h;
  return nullptr;
}

ComponentInfo& ComponentRegistry::add(std::string name, std::function<std::unique_ptr<Component>()> create) {
  ComponentInfo& info = infos_[name];
  info.name = std::move(name);
  info.create = std::move(create);
  return info;
}

const ComponentInfo* ComponentRegistry::find(const std::string& name) const {
  const auto it = infos_.find(name);
  return it == infos_.end() ? nullptr : &it->second;
}

std::string ComponentRegistry::nameOf(const Component& c) const {
  const auto it = types_.find(std::type_index(typeid(c)));
  return it == types_.end() ? std::string() : it->second;
}

}  // namespace ys
