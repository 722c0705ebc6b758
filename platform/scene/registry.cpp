#include "registry.h"

#include <cctype>
#include <stdexcept>

namespace ys {

namespace {

std::string nameOf(Widget w) {
  switch (w) {
    case Widget::Image:
      return "Image";
    case Widget::Text:
      return "Text";
    case Widget::Outline:
      return "Outline";
    case Widget::Button:
      return "Button";
  }
  return "widget";
}

std::string withArticle(Widget w) {
  return (w == Widget::Image || w == Widget::Outline ? "an " : "a ") + nameOf(w);
}

bool carries(const GameObject& o, Widget w) {
  switch (w) {
    case Widget::Image:
      return o.image() != nullptr;
    case Widget::Text:
      return o.text() != nullptr;
    case Widget::Outline:
      return o.outline() != nullptr;
    case Widget::Button:
      return o.button() != nullptr;
  }
  return false;
}

bool isStep(const std::string& s) {
  if (s.empty()) return false;
  if (s.front() != '#') return true;
  if (s.size() < 2 || s.size() > 6) return false;
  for (std::size_t i = 1; i < s.size(); ++i)
    if (!std::isdigit(static_cast<unsigned char>(s[i]))) return false;
  return true;
}

// "'/A' has no child #1/#0 with a Text and an Outline"; "" when `steps` lead to an object with `widgets`.
std::string unmetAlong(const GameObject& object, const std::vector<std::string>& steps,
                       const std::vector<Widget>& widgets) {
  std::string path;
  const GameObject* o = &object;
  for (const std::string& s : steps) {
    if (!path.empty()) path += '/';
    path += s;
    if (o != nullptr) o = o->childByStep(s);
  }
  std::vector<Widget> lacking;
  for (Widget w : widgets)
    if (o == nullptr || !carries(*o, w)) lacking.push_back(w);
  if (o != nullptr && lacking.empty()) return "";
  std::string what = "'";
  what += object.path();
  what += "' has no ";
  if (!path.empty()) what += "child " + path;
  for (std::size_t i = 0; i < lacking.size(); ++i) {
    if (i == 0 && !path.empty()) what += " with ";
    if (i > 0) what += " and ";
    what += path.empty() ? nameOf(lacking[i]) : withArticle(lacking[i]);
  }
  return what;
}

}  // namespace

std::string ChildNeed::unmetIn(const GameObject& object) const {
  if (!underEveryChild) {
    const std::string what = unmetAlong(object, steps, widgets);
    return what.empty() || part.empty() ? what : what + " (part " + part + ")";
  }
  for (std::size_t i = 0; i < object.childCount(); ++i) {
    std::vector<std::string> fromChild{std::string(1, '#').append(std::to_string(i))};
    fromChild.insert(fromChild.end(), steps.begin(), steps.end());
    std::string what = unmetAlong(object, fromChild, widgets);
    if (!what.empty()) return what;
  }
  return "";
}

FieldInfo* ComponentInfo::fieldToExtend(const std::string& fieldName) {
  for (auto& candidate : fields)
    if (candidate.name == fieldName) return &candidate;
  throw std::logic_error(name + ": a need on '" + fieldName + "', which is no field yet");
}

void ComponentInfo::addNeeds(const std::string& fieldName, const std::vector<std::string>& paths,
                             const std::vector<Widget>& widgets, bool underEveryChild,
                             const std::string& part) {
  FieldInfo* f = fieldToExtend(fieldName);
  if (f->kind == FieldKind::Sprite || f->kind == FieldKind::Color || f->kind == FieldKind::String)
    throw std::logic_error(name + "." + fieldName + ": a need on a field that holds no object");
  for (const std::string& p : paths) {
    ChildNeed need{{}, widgets, underEveryChild, part};
    std::size_t from = 0;
    while (!p.empty()) {
      const std::size_t slash = p.find('/', from);
      need.steps.push_back(p.substr(from, slash == std::string::npos ? std::string::npos : slash - from));
      if (!isStep(need.steps.back()))
        throw std::logic_error(name + "." + fieldName + ": bad path '" + p + "'");
      if (slash == std::string::npos) break;
      from = slash + 1;
    }
    if (need.steps.empty() && need.widgets.empty() && !underEveryChild)
      throw std::logic_error(name + "." + fieldName + ": an empty need");
    f->needs.push_back(std::move(need));
  }
}

void ComponentInfo::refuseTakenName(const std::string& n) const {
  // The scene names fields and handlers alike by name, so the first of two would shadow the second.
  if (field(n) != nullptr) throw std::logic_error(name + ": field '" + n + "' is registered twice");
  if (handler(n) != nullptr) throw std::logic_error(name + ": handler '" + n + "' is registered twice");
}

GameObject* objectAt(GameObject& root, const std::string& path) {
  GameObject* o = &root;
  std::size_t from = 0;
  while (o != nullptr && from < path.size()) {
    const std::size_t slash = path.find('/', from);
    o = o->childByStep(path.substr(from, slash == std::string::npos ? std::string::npos : slash - from));
    from = slash == std::string::npos ? path.size() : slash + 1;
  }
  return o;
}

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
  // A second registration would silently merge two tables, or replace the first's constructor.
  if (infos_.count(name) != 0) throw std::logic_error("component '" + name + "' is registered twice");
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
