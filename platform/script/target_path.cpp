#include "target_path.h"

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
Status parseSteps(std::string_view text, std::vector<std::string>& steps) {
  if (text.empty()) return {};
  if (text.front() != '/') return Error{"a path goes on with '/'"};
  text.remove_prefix(1);
  while (true) {
    const std::size_t slash = text.find('/');
    const std::string_view step = text.substr(0, slash);
    if (step.empty()) return Error{"a path has an empty step"};
    if (step.front() == '#' && !isChildIndex(step))
      return Error{"bad child index '" + std::string(step) + "'"};
    steps.emplace_back(step);
    if (slash == std::string_view::npos) return {};
    text.remove_prefix(slash + 1);
  }
}

// "Component.member" at the start of `text`, where a member may be dotted ("dogruPopUp.mesaj"); the
// rest is left in `text`.
Status parseMember(std::string_view& text, Target& out) {
  const std::size_t dot = text.find('.');
  if (dot == std::string_view::npos) return Error{"expected Component.name"};
  std::size_t end = dot + 1;
  while (end < text.size() && (isIdentifier(text.substr(end, 1)) || text[end] == '.')) ++end;
  out.component = std::string(text.substr(0, dot));
  out.member = std::string(text.substr(dot + 1, end - dot - 1));
  if (!isIdentifier(out.component)) return Error{"expected Component.name"};
  for (std::size_t from = 0;;) {
    const std::size_t next = out.member.find('.', from);
    if (!isIdentifier(std::string_view(out.member).substr(from, next - from)))
      return Error{"expected Component.name"};
    if (next == std::string::npos) break;
    from = next + 1;
  }
  text.remove_prefix(end);
  return {};
}

Status parseHandlerArg(std::string_view text, Target& out) {
  if (text.empty()) return {};
  if (text.front() != '(' || text.back() != ')') return Error{"expected (argument) after the handler"};
  const std::string_view arg = text.substr(1, text.size() - 2);
  if (arg == "true" || arg == "false") {
    out.arg = arg == "true";
    return {};
  }
  const auto n = parseInteger(arg);
  if (!n || *n < INT32_MIN || *n > INT32_MAX)
    return Error{"the argument must be an integer or true/false, not '" + std::string(arg) + "'"};
  out.arg = static_cast<int>(*n);
  return {};
}

// The fields of `info` that hold the part named `part`.
std::vector<const FieldInfo*> fieldsHolding(const ComponentInfo& info, const std::string& part,
                                            const ChildNeed** need) {
  std::vector<const FieldInfo*> holders;
  for (const FieldInfo& f : info.fields)
    for (const ChildNeed& n : f.needs)
      if (n.part == part) {
        holders.push_back(&f);
        *need = &n;
      }
  return holders;
}

std::string describeChildren(const GameObject& o) {
  return std::to_string(o.childCount()) + (o.childCount() == 1 ? " child" : " children");
}

// Walks `steps` from `from` (or from the roots when nullptr); `shown` is how the start is written.
Result<GameObject*> walk(GameObject* from, const std::vector<std::string>& steps, const Engine& engine,
                         std::string shown) {
  GameObject* current = from;
  for (const std::string& step : steps) {
    GameObject* next = current == nullptr ? engine.find("/" + step) : current->childByStep(step);
    if (next == nullptr) {
      if (current == nullptr) return Error{"no root object '" + step + "'"};
      if (step.front() == '#')
        return Error{"'" + shown + "' has no child " + step + " (it has " + describeChildren(*current) + ")"};
      return Error{"'" + shown + "' has no child '" + step + "'"};
    }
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

Result<GameObject*> resolveHandler(const Target& t, const Engine& engine) {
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
  if (bound.empty()) return Error{"no button is bound to " + handlerText(t)};
  if (active.empty())
    return Error{std::to_string(bound.size()) + " buttons are bound to " + handlerText(t) +
                 " and none is active"};
  std::string why = std::to_string(active.size()) + " active buttons are bound to " + handlerText(t) + ":";
  for (const GameObject* o : active) why += " '" + o->path() + "'";
  return Error{why};
}

}  // namespace

Result<Target> parseTarget(std::string_view text) {
  Target out;
  out.text = std::string(text);
  if (text.empty()) return Error{"expected a target (/path, @Component.field or &Component.Handler)"};
  const char sigil = text.front();
  Status read;
  if (sigil == '/') {
    out.kind = Target::Kind::Object;
    if (text.size() == 1) return Error{"a path names at least one object"};
    read = parseSteps(text, out.steps);
  } else if (sigil == '@' || sigil == '&') {
    text.remove_prefix(1);
    read = parseMember(text, out);
    if (read && sigil == '@') {
      out.kind = Target::Kind::Field;
      read = parseSteps(text, out.steps);
    } else if (read) {
      out.kind = Target::Kind::Handler;
      if (out.member.find('.') != std::string::npos) return Error{"expected &Component.Handler"};
      read = parseHandlerArg(text, out);
    }
  } else {
    return Error{"'" + out.text + "' is not a target (/path, @Component.field or &Component.Handler)"};
  }
  if (!read) return read.error();
  return out;
}

Result<FieldStart> fieldStartOf(const Target& target, const ComponentRegistry* registry) {
  const ComponentInfo* info = registry == nullptr ? nullptr : registry->find(target.component);
  if (info == nullptr) {
    if (registry != nullptr) return Error{"no component " + target.component};
    return FieldStart{target.member, target.steps};
  }
  if (info->field(target.member) != nullptr) return FieldStart{target.member, target.steps};

  const auto start = [&](const FieldInfo& field, const ChildNeed& need) {
    FieldStart s{field.name, need.steps};
    s.steps.insert(s.steps.end(), target.steps.begin(), target.steps.end());
    return s;
  };
  // "field.part": the field named first, where one table of parts serves several fields.
  const std::size_t dot = target.member.find('.');
  if (dot != std::string::npos) {
    if (const FieldInfo* field = info->field(target.member.substr(0, dot))) {
      const std::string part = target.member.substr(dot + 1);
      for (const ChildNeed& need : field->needs)
        if (need.part == part) return start(*field, need);
      return Error{target.component + "." + field->name + " holds no part '" + part + "'"};
    }
  }
  const ChildNeed* need = nullptr;
  const std::vector<const FieldInfo*> holders = fieldsHolding(*info, target.member, &need);
  if (holders.size() == 1) return start(*holders.front(), *need);
  if (holders.empty()) return Error{target.component + " has no field or part '" + target.member + "'"};
  std::string names;
  for (const FieldInfo* f : holders) names += (names.empty() ? "" : ", ") + f->name;
  return Error{"part '" + target.member + "' of " + target.component + " is under " +
               std::to_string(holders.size()) + " fields (" + names + "): write @" + target.component + "." +
               holders.front()->name + "." + target.member + " or another of them"};
}

Result<GameObject*> resolveTarget(const Target& target, const Engine& engine, const LoadedScene& scene,
                                  const ComponentRegistry* registry) {
  switch (target.kind) {
    case Target::Kind::Object:
      return walk(nullptr, target.steps, engine, "");
    case Target::Kind::Handler:
      return resolveHandler(target, engine);
    case Target::Kind::Field:
      break;
  }
  const Result<FieldStart> start = fieldStartOf(target, registry);
  if (!start) return start.error();
  const std::string name = target.component + "." + start.value().field;
  for (const SceneFieldRecord& f : scene.fields) {
    if (f.component != target.component || f.field != start.value().field) continue;
    if (f.object == nullptr) return Error{"scene field " + name + " does not point to an object"};
    return walk(f.object, start.value().steps, engine, f.object->path());
  }
  return Error{"no scene field " + name};
}

}  // namespace ys
