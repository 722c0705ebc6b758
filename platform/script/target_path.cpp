#include "target_path.h"

#include <charconv>

#include "number_text.h"

namespace ys {

namespace {

bool isIdentifier(std::string_view s) {
  if (s.empty()) return false;
  for (const char c : s) {
    const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    if (!ok) return false;
  }
  return true;
}

bool isChildIndex(std::string_view step) {
  if (step.size() < 2 || step.front() != '#') return false;
  for (std::size_t i = 1; i < step.size(); ++i)
    if (step[i] < '0' || step[i] > '9') return false;
  return true;
}

// "/A/#2/B" -> {"A", "#2", "B"}; an empty text gives no steps.
std::optional<std::string> parseSteps(std::string_view text, std::vector<std::string>& steps) {
  if (text.empty()) return std::nullopt;
  if (text.front() != '/') return "a path goes on with '/'";
  text.remove_prefix(1);
  while (true) {
    const std::size_t slash = text.find('/');
    const std::string_view step = text.substr(0, slash);
    if (step.empty()) return std::string("a path has an empty step");
    if (step.front() == '#' && !isChildIndex(step)) return "bad child index '" + std::string(step) + "'";
    steps.emplace_back(step);
    if (slash == std::string_view::npos) return std::nullopt;
    text.remove_prefix(slash + 1);
  }
}

// "Component.member" at the start of `text`; the rest is left in `text`.
std::optional<std::string> parseMember(std::string_view& text, Target& out) {
  const std::size_t dot = text.find('.');
  if (dot == std::string_view::npos) return std::string("expected Component.name");
  std::size_t end = dot + 1;
  while (end < text.size() && isIdentifier(text.substr(end, 1))) ++end;
  out.component = std::string(text.substr(0, dot));
  out.member = std::string(text.substr(dot + 1, end - dot - 1));
  if (!isIdentifier(out.component) || !isIdentifier(out.member))
    return std::string("expected Component.name");
  text.remove_prefix(end);
  return std::nullopt;
}

std::optional<std::string> parseHandlerArg(std::string_view text, Target& out) {
  if (text.empty()) return std::nullopt;
  if (text.front() != '(' || text.back() != ')') return std::string("expected (argument) after the handler");
  const std::string_view arg = text.substr(1, text.size() - 2);
  if (arg == "true" || arg == "false") {
    out.arg = arg == "true";
    return std::nullopt;
  }
  const auto n = parseInteger(arg);
  if (!n || *n < INT32_MIN || *n > INT32_MAX)
    return "the argument must be an integer or true/false, not '" + std::string(arg) + "'";
  out.arg = static_cast<int>(*n);
  return std::nullopt;
}

std::string describeChildren(const GameObject& o) {
  return std::to_string(o.childCount()) + (o.childCount() == 1 ? " child" : " children");
}

// Walks `steps` from `from` (or from the roots when nullptr); `shown` is how the start is written.
GameObject* walk(GameObject* from, const std::vector<std::string>& steps, const Engine& engine,
                 std::string shown, std::string& why) {
  GameObject* current = from;
  for (const std::string& step : steps) {
    GameObject* next = nullptr;
    if (current == nullptr) {
      next = engine.find("/" + step);
      if (next == nullptr) why = "no root object '" + step + "'";
    } else if (step.front() == '#') {
      std::size_t n = 0;
      const auto [end, ec] = std::from_chars(step.data() + 1, step.data() + step.size(), n);
      if (ec == std::errc{} && end == step.data() + step.size()) next = current->child(n);
      if (next == nullptr)
        why = "'" + shown + "' has no child " + step + " (it has " + describeChildren(*current) + ")";
    } else {
      next = current->findChild(step);
      if (next == nullptr) why = "'" + shown + "' has no child '" + step + "'";
    }
    if (next == nullptr) return nullptr;
    current = next;
    shown = current->path();
  }
  return current;
}

std::string handlerText(const Target& t) {
  std::string s = t.component + "." + t.member;
  if (const int* i = std::get_if<int>(&t.arg)) s.append("(").append(std::to_string(*i)).append(")");
  if (const bool* b = std::get_if<bool>(&t.arg)) s += *b ? "(true)" : "(false)";
  return s;
}

GameObject* resolveHandler(const Target& t, const Engine& engine, std::string& why) {
  std::vector<GameObject*> bound;
  engine.forEachObject([&](GameObject& o) {
    if (o.button() == nullptr) return;
    for (const Binding& b : o.button()->onClick) {
      if (b.componentType == t.component && b.handler == t.member && b.arg == t.arg) {
        bound.push_back(&o);
        return;
      }
    }
  });
  std::vector<GameObject*> active;
  for (GameObject* o : bound)
    if (o->activeInHierarchy()) active.push_back(o);
  if (active.size() == 1) return active.front();
  if (active.empty() && bound.size() == 1) return bound.front();
  if (bound.empty()) {
    why = "no button is bound to " + handlerText(t);
  } else if (active.empty()) {
    why = std::to_string(bound.size()) + " buttons are bound to " + handlerText(t) + " and none is active";
  } else {
    why = std::to_string(active.size()) + " active buttons are bound to " + handlerText(t) + ":";
    for (const GameObject* o : active) why += " '" + o->path() + "'";
  }
  return nullptr;
}

}  // namespace

std::optional<std::string> parseTarget(std::string_view text, Target& out) {
  out = Target{};
  out.text = std::string(text);
  if (text.empty()) return std::string("expected a target (/path, @Component.field or &Component.Handler)");
  const char sigil = text.front();
  if (sigil == '/') {
    out.kind = Target::Kind::Object;
    if (text.size() == 1) return std::string("a path names at least one object");
    return parseSteps(text, out.steps);
  }
  if (sigil == '@' || sigil == '&') {
    text.remove_prefix(1);
    if (auto e = parseMember(text, out)) return e;
    if (sigil == '@') {
      out.kind = Target::Kind::Field;
      return parseSteps(text, out.steps);
    }
    out.kind = Target::Kind::Handler;
    return parseHandlerArg(text, out);
  }
  return "'" + out.text + "' is not a target (/path, @Component.field or &Component.Handler)";
}

GameObject* resolveTarget(const Target& target, const Engine& engine, const LoadedScene& scene,
                          std::string& why) {
  switch (target.kind) {
    case Target::Kind::Object:
      return walk(nullptr, target.steps, engine, "", why);
    case Target::Kind::Handler:
      return resolveHandler(target, engine, why);
    case Target::Kind::Field:
      break;
  }
  const std::string name = target.component + "." + target.member;
  for (const SceneFieldRecord& f : scene.fields) {
    if (f.component != target.component || f.field != target.member) continue;
    if (f.object == nullptr) {
      why = "scene field " + name + " does not point to an object";
      return nullptr;
    }
    return walk(f.object, target.steps, engine, f.object->path(), why);
  }
  why = "no scene field " + name;
  return nullptr;
}

}  // namespace ys
