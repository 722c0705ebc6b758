/*
 * Turns scene JSON into live engine objects, or refuses it with a message that names the file and,
 * where known, the object and key. Text is parsed into a ParsedScene, and SceneBuild runs a Loader
 * over it in small steps: objects are built one at a time while components, buttons and labels are
 * queued, then the queues are bound, and last the engine takes the roots and components. Failures
 * inside the Loader are thrown, and SceneBuild::guarded turns them into a stored Error. The Loader
 * points into the parsed document, so the ParsedScene must outlive the build.
 */
#include "scene_loader.h"

#include <cmath>
#include <fstream>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <unordered_map>

#include "platform/engine/control_label.h"
#include "platform/engine/key_input.h"
#include "platform/scene/scene_document.h"

namespace ys {

namespace {

using nlohmann::json;

/// A load error: thrown inside the loader only, turned into the returned message at its edge.
struct SceneError {
  std::string message;
};

// A component made in the first pass and waiting for its fields. `fields` points into the parsed
// document, or at the static empty object in buildComponents, and `info` into the registry, so
// both must stay in place until binding is over.
struct PendingComponent {
  Component* component;
  const ComponentInfo* info;
  GameObject* object;
  const json* fields;
  std::string where;  // object path for messages
};

// A button's label, checked once every object exists: what it names must be there, with a text.
struct PendingLabel {
  const GameObject* object;
  std::string where;
};

// Click bindings wait here because they may name objects and components that come later in the
// file.
struct PendingButton {
  Button* button;
  const json* onClick;
  std::string where;
};

class Loader {
 public:
  Loader(Engine& engine, const ComponentRegistry& registry, std::string fileName)
      : engine_(engine), registry_(registry), file_(std::move(fileName)) {}

  // The file's top level checked; its objects are built by buildNext, one a call.
  void begin(const json& doc) {
    if (!doc.is_object()) fail("", "", "the file must hold one JSON object");
    for (auto it = doc.begin(); it != doc.end(); ++it)
      if (it.key() != "objects") fail("", it.key(), "unknown key");
    const json* objects = doc.contains("objects") ? &doc["objects"] : nullptr;
    if (objects == nullptr || !objects->is_array()) fail("", "objects", "missing or not an array");
    // A null parent marks the list of roots. Its rect, 1080 by 1920 at the origin, is what the
    // roots' own rects are measured from, and what a root without a rect gets.
    levels_.push_back(Level{nullptr, objects, 0, {}, Rect{0, 0, 1080, 1920}});
  }

  // Builds the next object in the file's order (each object before its children, the children in
  // turn); false once every object is built.
  bool buildNext() {
    while (!levels_.empty() && levels_.back().next >= levels_.back().kids->size()) levels_.pop_back();
    // Finished levels are popped first, so the last level left is the innermost one with an object
    // to build. For roots A (with child B) and C the calls build A, then B, then C: A pushes a
    // level for its children, which is used up before C's turn.
    if (levels_.empty()) return false;
    Level& level = levels_.back();
    const json& o = (*level.kids)[level.next++];
    const Rect parentRect = level.rect;
    GameObject* obj = nullptr;
    if (level.parent == nullptr) {
      const std::string name = nameOf(o, "", "objects");
      if (!level.names.insert(name).second) fail("/" + name, "name", "two siblings have this name");
      roots_.push_back(std::make_unique<GameObject>(name));
      obj = roots_.back().get();
    } else {
      const std::string where = level.parent->path();
      const std::string name = nameOf(o, where, "children");
      if (!level.names.insert(name).second) fail(where + "/" + name, "name", "two siblings have this name");
      obj = &level.parent->addChild(name);
    }
    // `level` may move once a level is pushed: nothing below reads it.
    build(*obj, o, parentRect);
    return true;
  }

  // Second pass, a component's fields, a button or a label a call: everything exists now, so paths
  // can be resolved and the child positions each component declared it reaches under a field's
  // object checked, before anything is registered. False once everything is bound.
  bool bindNext(LoadedScene* loaded) {
    // One counter runs over three queues laid end to end. With two components, one button and one
    // label, the values 0 and 1 bind components, 2 the button and 3 the label; 4 gets past all
    // three sizes and returns false.
    std::size_t next = bound_++;
    if (next < components_.size()) {
      bindFields(components_[next], loaded);
      return true;
    }
    next -= components_.size();
    if (next < buttons_.size()) {
      bindButton(buttons_[next]);
      return true;
    }
    next -= buttons_.size();
    if (next < labels_.size()) {
      checkLabel(labels_[next]);
      return true;
    }
    return false;
  }

  // Everything bound: the engine takes the scene.
  void handOver() {
    // The roots are moved out, so this must run once, and last: an earlier failure leaves the
    // objects in `roots_`, to be destroyed with the loader, and the engine without a half-built
    // scene. The component pointers stay good because moving a unique_ptr does not move the object
    // it owns.
    for (auto& r : roots_) engine_.adoptRoot(std::move(r));
    for (const PendingComponent& p : components_) engine_.registerComponent(*p.component);
  }

 private:
  // Writes, for example, "main.json: object '/A/B': key 'rect': must be a number", leaving out the
  // object or key part when it is empty. [[noreturn]] lets callers use a value straight after the
  // check that would have failed.
  [[noreturn]] void fail(const std::string& where, const std::string& key, const std::string& what) const {
    std::string msg = file_ + ": ";
    if (!where.empty()) msg += "object '" + where + "': ";
    if (!key.empty()) msg += "key '" + key + "': ";
    throw SceneError{msg + what};
  }

  // `listKey` is the list that holds the object: "objects" for a root, "children" below.
  std::string nameOf(const json& o, const std::string& parentPath, const char* listKey) const {
    if (!o.is_object()) fail(parentPath, listKey, "an object must be a JSON object");
    if (!o.contains("name") || !o["name"].is_string()) fail(parentPath, "name", "an object needs a name");
    const std::string name = o["name"].get<std::string>();
    // '/' separates the steps of a path and a leading '#' marks a child by its position, so an
    // object with such a name could not be told apart in a path.
    if (name.empty() || name.find('/') != std::string::npos || name.front() == '#')
      fail(parentPath, "name", "bad name '" + name + "' (empty, with '/' or starting with '#')");
    return name;
  }

  static void checkKeys(const json& o, std::initializer_list<const char*> allowed,
                        const std::function<void(const std::string&)>& onUnknown) {
    for (auto it = o.begin(); it != o.end(); ++it) {
      bool ok = false;
      for (const char* a : allowed) ok = ok || it.key() == a;
      if (!ok) onUnknown(it.key());
    }
  }

  float number(const json& v, const std::string& where, const std::string& key) const {
    if (!v.is_number()) fail(where, key, "must be a number");
    // The check is made as a double, before the narrowing: 1e300 is a fine double but above the
    // largest float, about 3.4e38, and converting it would be undefined. This is also where
    // numbers rewritten by withHugeNumbersInRange are caught. Put as a negated <=, it refuses a
    // NaN too.
    if (!(std::fabs(v.get<double>()) <= std::numeric_limits<float>::max()))
      fail(where, key, "the number is out of range");
    return v.get<float>();
  }
  bool boolean(const json& v, const std::string& where, const std::string& key) const {
    if (!v.is_boolean()) fail(where, key, "must be true or false");
    return v.get<bool>();
  }
  std::string string(const json& v, const std::string& where, const std::string& key) const {
    if (!v.is_string()) fail(where, key, "must be a text");
    return v.get<std::string>();
  }
  Color color(const json& v, const std::string& where, const std::string& key) const {
    const auto c = parseHexColor(string(v, where, key));
    if (!c) fail(where, key, "must be a colour #RRGGBB or #RRGGBBAA");
    return *c;
  }
  Sprite sprite(const json& v, const std::string& where, const std::string& key) {
    const std::string path = string(v, where, key);
    // A scene names each of its sprites about six times, and each lookup asks the file system up to
    // four times (two folders, two endings): slow on a browser's in-memory one.
    auto found = sprites_.find(path);
    if (found == sprites_.end()) found = sprites_.emplace(path, engine_.resources().loadSprite(path)).first;
    if (found->second.empty()) fail(where, key, "no sprite at resource path '" + path + "'");
    return found->second;
  }

  // One object's own keys; its children are built after it (buildNext).
  void build(GameObject& obj, const json& o, const Rect& parentRect) {
    const std::string where = obj.path();
    checkKeys(o,
              {"name", "active", "rect", "image", "text", "outline", "button", "music", "sound", "motion",
               "components", "children"},
              [&](const std::string& k) { fail(where, k, "unknown key"); });
    if (o.contains("active")) obj.setActive(boolean(o["active"], where, "active"));
    Rect r = parentRect;
    if (o.contains("rect")) {
      const json& a = o["rect"];
      if (!a.is_array() || a.size() != 4) fail(where, "rect", "must be [x, y, width, height]");
      // x and y are offsets from the parent's corner, while width and height are taken as given:
      // in a parent at (100, 200), [10, 20, 300, 50] becomes (110, 220, 300, 50). An object
      // without this key covers its parent's whole rect.
      r = {parentRect.x + number(a[0], where, "rect"), parentRect.y + number(a[1], where, "rect"),
           number(a[2], where, "rect"), number(a[3], where, "rect")};
    }
    obj.setRect(r);
    if (o.contains("image")) buildImage(obj.addImage(), o["image"], where);
    if (o.contains("text")) buildText(obj.addText(), o["text"], where);
    if (o.contains("outline")) buildOutline(obj.addOutline(), o["outline"], where);
    if (o.contains("button")) buildButton(obj, o["button"], where);
    if (o.contains("music")) buildMusic(obj.addMusic(), o["music"], where);
    if (o.contains("sound")) buildSound(obj.addSound(), o["sound"], where);
    if (o.contains("motion")) buildMotion(obj, o["motion"], where);
    if (o.contains("components")) buildComponents(obj, o["components"], where);
    if (o.contains("children")) {
      const json& kids = o["children"];
      if (!kids.is_array()) fail(where, "children", "must be an array");
      levels_.push_back(Level{&obj, &kids, 0, {}, r});
    }
  }

  void buildImage(Image& img, const json& j, const std::string& where) {
    if (!j.is_object()) fail(where, "image", "must be an object");
    checkKeys(j, {"sprite", "color", "fill", "raycast", "preserveAspect"},
              [&](const std::string& k) { fail(where, "image." + k, "unknown key"); });
    if (j.contains("sprite")) img.sprite = sprite(j["sprite"], where, "image.sprite");
    if (j.contains("color")) img.color = color(j["color"], where, "image.color");
    if (j.contains("fill")) img.setFillAmount(number(j["fill"], where, "image.fill"));
    if (j.contains("raycast")) img.raycastTarget = boolean(j["raycast"], where, "image.raycast");
    if (j.contains("preserveAspect"))
      img.preserveAspect = boolean(j["preserveAspect"], where, "image.preserveAspect");
  }

  void buildText(Text& t, const json& j, const std::string& where) {
    if (!j.is_object()) fail(where, "text", "must be an object");
    checkKeys(j, {"text", "color", "size", "bold", "align", "valign", "wrap", "raycast"},
              [&](const std::string& k) { fail(where, "text." + k, "unknown key"); });
    if (j.contains("text")) t.text = string(j["text"], where, "text.text");
    if (j.contains("color")) t.color = color(j["color"], where, "text.color");
    if (j.contains("size")) t.size = number(j["size"], where, "text.size");
    if (j.contains("bold")) t.bold = boolean(j["bold"], where, "text.bold");
    if (j.contains("wrap")) t.wrap = boolean(j["wrap"], where, "text.wrap");
    if (j.contains("raycast")) t.raycastTarget = boolean(j["raycast"], where, "text.raycast");
    if (j.contains("align")) {
      const std::string a = string(j["align"], where, "text.align");
      if (a == "left")
        t.align = HAlign::Left;
      else if (a == "center")
        t.align = HAlign::Center;
      else if (a == "right")
        t.align = HAlign::Right;
      else
        fail(where, "text.align", "must be left, center or right");
    }
    if (j.contains("valign")) {
      const std::string a = string(j["valign"], where, "text.valign");
      if (a == "top")
        t.valign = VAlign::Top;
      else if (a == "middle")
        t.valign = VAlign::Middle;
      else if (a == "bottom")
        t.valign = VAlign::Bottom;
      else
        fail(where, "text.valign", "must be top, middle or bottom");
    }
  }

  void buildOutline(Outline& ol, const json& j, const std::string& where) {
    if (!j.is_object()) fail(where, "outline", "must be an object");
    checkKeys(j, {"enabled", "color", "width"},
              [&](const std::string& k) { fail(where, "outline." + k, "unknown key"); });
    if (j.contains("enabled")) ol.enabled = boolean(j["enabled"], where, "outline.enabled");
    if (j.contains("color")) ol.color = color(j["color"], where, "outline.color");
    if (j.contains("width")) ol.width = number(j["width"], where, "outline.width");
  }

  void buildButton(GameObject& obj, const json& j, const std::string& where) {
    Button& b = obj.addButton();
    if (!j.is_object()) fail(where, "button", "must be an object");
    checkKeys(j, {"interactable", "pressSound", "onClick", "keys", "primary", "label", "switchOn"},
              [&](const std::string& k) { fail(where, "button." + k, "unknown key"); });
    if (j.contains("interactable")) b.interactable = boolean(j["interactable"], where, "button.interactable");
    if (j.contains("pressSound")) b.pressSound = soundClip(j["pressSound"], where, "button.pressSound");
    if (j.contains("primary")) b.primary = boolean(j["primary"], where, "button.primary");
    if (j.contains("switchOn")) b.switchOn = boolean(j["switchOn"], where, "button.switchOn");
    if (j.contains("label")) {
      b.label = string(j["label"], where, "button.label");
      if (b.label.empty()) fail(where, "button.label", "must not be empty");
      labels_.push_back({&obj, where});
    }
    if (j.contains("keys")) {
      if (!j["keys"].is_array()) fail(where, "button.keys", "must be an array of key names");
      for (const json& k : j["keys"]) {
        const std::string name = string(k, where, "button.keys");
        if (!isKeyName(name)) fail(where, "button.keys", "'" + name + "' is not a key name");
        b.keys.push_back(name);
      }
    }
    if (j.contains("onClick")) {
      if (!j["onClick"].is_array()) fail(where, "button.onClick", "must be an array");
      buttons_.push_back({&b, &j["onClick"], where});
    }
  }

  void checkLabel(const PendingLabel& l) {
    const auto pieces = parseLabel(l.object->button()->label);
    if (!pieces) fail(l.where, "button.label", pieces.error().message);
    for (const LabelPiece& p : pieces.value()) {
      if (p.kind != LabelPiece::Kind::TextOf) continue;
      const GameObject* named = findFrom(*l.object, p.text);
      if (named == nullptr) fail(l.where, "button.label", "no object at '" + p.text + "'");
      if (named->text() == nullptr) fail(l.where, "button.label", "'" + p.text + "' has no Text");
    }
  }

  void buildMusic(Music& m, const json& j, const std::string& where) {
    if (!j.is_object()) fail(where, "music", "must be an object");
    checkKeys(j, {"clip"}, [&](const std::string& k) { fail(where, "music." + k, "unknown key"); });
    // A missing clip comes back from value() as a null JSON value, which string() refuses with
    // "must be a text", so the key is required without a check of its own.
    m.clip = string(j.value("clip", json()), where, "music.clip");
    if (!engine_.resources().hasClip(m.clip))
      fail(where, "music.clip", "no music at resource path '" + m.clip + "'");
  }

  std::string soundClip(const json& v, const std::string& where, const std::string& key) {
    const std::string clip = string(v, where, key);
    // As with sprites: most buttons name the same press sound, so each clip is looked up once.
    auto found = sounds_.find(clip);
    if (found == sounds_.end()) found = sounds_.emplace(clip, engine_.resources().hasClip(clip)).first;
    if (!found->second) fail(where, key, "no sound at resource path '" + clip + "'");
    return clip;
  }

  void buildSound(Sound& s, const json& j, const std::string& where) {
    if (!j.is_object()) fail(where, "sound", "must be an object");
    checkKeys(j, {"clip", "onShow"}, [&](const std::string& k) { fail(where, "sound." + k, "unknown key"); });
    s.clip = soundClip(j.value("clip", json()), where, "sound.clip");
    if (j.contains("onShow")) s.onShow = boolean(j["onShow"], where, "sound.onShow");
  }

  void buildMotion(GameObject& obj, const json& j, const std::string& where) {
    if (!j.is_object()) fail(where, "motion", "must be an object");
    checkKeys(j, {"easeIn", "sink", "pulseOnSprite"},
              [&](const std::string& k) { fail(where, "motion." + k, "unknown key"); });
    Motion& m = obj.addMotion();
    if (j.contains("easeIn")) m.easeIn = boolean(j["easeIn"], where, "motion.easeIn");
    if (j.contains("sink")) m.sink = boolean(j["sink"], where, "motion.sink");
    // (An object without an Image never takes the sprite, and so never pulses.)
    if (j.contains("pulseOnSprite"))
      m.pulseOnSprite = sprite(j["pulseOnSprite"], where, "motion.pulseOnSprite").path;
  }

  void buildComponents(GameObject& obj, const json& list, const std::string& where) {
    if (!list.is_array()) fail(where, "components", "must be an array");
    for (const json& c : list) {
      if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
        fail(where, "components", "each component needs a type");
      checkKeys(c, {"type", "fields"},
                [&](const std::string& k) { fail(where, "components." + k, "unknown key"); });
      const std::string type = c["type"].get<std::string>();
      const ComponentInfo* info = registry_.find(type);
      if (info == nullptr) fail(where, "components", "unknown component type '" + type + "'");
      // Static, because the queued component keeps a pointer to its fields until bindNext reaches
      // it, long after this call has returned.
      static const json kNoFields = json::object();
      const json* fields = c.contains("fields") ? &c["fields"] : &kNoFields;
      if (!fields->is_object()) fail(where, type + ".fields", "must be an object");
      Component& comp = obj.addComponent(info->create());
      components_.push_back({&comp, info, &obj, fields, where});
    }
  }

  GameObject* resolve(const std::string& path) const { return resolvePath(roots_, path); }

  // Unknown keys are refused first, then the fields are taken in the order they were registered,
  // not the order in the file. A field is assigned only after its value has passed its checks, so
  // a component is never handed a null object or widget pointer for a path field.
  void bindFields(const PendingComponent& p, LoadedScene* loaded) {
    const std::string& type = p.info->name;
    for (auto it = p.fields->begin(); it != p.fields->end(); ++it)
      if (p.info->field(it.key()) == nullptr) fail(p.where, type + "." + it.key(), "unknown field");
    for (const FieldInfo& f : p.info->fields) {
      const std::string key = type + "." + f.name;
      if (!p.fields->contains(f.name)) {
        if (f.required) fail(p.where, key, "missing scene field");
        // An optional field left out is not assigned at all, so the member keeps the value the
        // constructor gave it.
        continue;
      }
      const json& v = (*p.fields)[f.name];
      FieldValue value;
      switch (f.kind) {
        case FieldKind::Sprite:
          value.sprite = sprite(v, p.where, key);
          break;
        case FieldKind::Color:
          value.color = color(v, p.where, key);
          break;
        case FieldKind::String:
          value.string = string(v, p.where, key);
          break;
        // The remaining kinds are all given as an object path. Object accepts whatever is found
        // there; the other five also need the matching widget, because their assign functions
        // store the pointer that text(), image() and so on return.
        default: {
          const std::string path = string(v, p.where, key);
          value.object = resolve(path);
          if (value.object == nullptr) fail(p.where, key, "no object at path '" + path + "'");
          const char* missing = nullptr;
          if (f.kind == FieldKind::Text && !value.object->text()) missing = "Text";
          if (f.kind == FieldKind::Image && !value.object->image()) missing = "Image";
          if (f.kind == FieldKind::Outline && !value.object->outline()) missing = "Outline";
          if (f.kind == FieldKind::Button && !value.object->button()) missing = "Button";
          if (f.kind == FieldKind::Sound && !value.object->sound()) missing = "Sound";
          if (missing) fail(p.where, key, "object '" + path + "' has no " + missing);
          // Needs are checked before the assign below, which for a table of parts also runs
          // resolveParts over these same places.
          for (const ChildNeed& need : f.needs) {
            const std::string what = need.unmetIn(*value.object);
            if (!what.empty()) fail(p.where, key, what);
          }
        }
      }
      f.assign(*p.component, value);
      // `loaded` records what each given field was set from; the object pointer is null for
      // sprites, colours and strings.
      if (loaded)
        loaded->fields.push_back(
            {type, f.name, v.is_string() ? v.get<std::string>() : v.dump(), value.object});
    }
  }

  // A binding names a component by type alone, so two of that type anywhere in the scene make it
  // ambiguous and are refused. For that reason the scan goes through the whole queue and does not
  // stop at the first match.
  Component* componentOfType(const std::string& type, const std::string& where,
                             const std::string& key) const {
    Component* found = nullptr;
    for (const PendingComponent& p : components_) {
      if (p.info->name != type) continue;
      if (found != nullptr) fail(where, key, "more than one component of type '" + type + "'");
      found = p.component;
    }
    if (found == nullptr) fail(where, key, "no component of type '" + type + "' in the scene");
    return found;
  }

  // Each entry has one of two forms. One with "object" switches that object on or off; otherwise
  // it must name a component type and a handler. An entry that mixes them takes the first form and
  // is refused for its other keys.
  void bindButton(const PendingButton& pb) {
    int index = 0;
    for (const json& b : *pb.onClick) {
      const std::string key = "button.onClick[" + std::to_string(index++) + "]";
      if (!b.is_object()) fail(pb.where, key, "a binding must be an object");
      Binding binding;
      if (b.contains("object")) {
        checkKeys(b, {"object", "SetActive"},
                  [&](const std::string& k) { fail(pb.where, key + "." + k, "unknown key"); });
        const std::string path = string(b["object"], pb.where, key + ".object");
        binding.target = resolve(path);
        if (binding.target == nullptr) fail(pb.where, key + ".object", "no object at path '" + path + "'");
        if (!b.contains("SetActive")) fail(pb.where, key, "an object binding needs SetActive");
        binding.value = boolean(b["SetActive"], pb.where, key + ".SetActive");
        binding.handler = "SetActive";
        binding.arg = binding.value;
        GameObject* target = binding.target;
        const bool on = binding.value;
        binding.invoke = [target, on] { target->setActive(on); };
      } else {
        checkKeys(b, {"component", "handler", "arg"},
                  [&](const std::string& k) { fail(pb.where, key + "." + k, "unknown key"); });
        const std::string type = string(b.value("component", json()), pb.where, key + ".component");
        const std::string name = string(b.value("handler", json()), pb.where, key + ".handler");
        Component* comp = componentOfType(type, pb.where, key + ".component");
        // find() cannot give null here: componentOfType has just found a queued component of this
        // type, and its info came from this registry.
        const HandlerInfo* h = registry_.find(type)->handler(name);
        if (h == nullptr) fail(pb.where, key + ".handler", "unknown handler '" + type + "." + name + "'");
        // The argument must have the type the handler was registered with, because the handler's
        // invoke function takes it out with std::get, which throws on another type.
        const bool hasArg = b.contains("arg");
        if (h->arg == ArgKind::None && hasArg) fail(pb.where, key + ".arg", name + " takes no argument");
        if (h->arg == ArgKind::Int && !(hasArg && b["arg"].is_number_integer()))
          fail(pb.where, key + ".arg", name + " needs an integer argument");
        if (h->arg == ArgKind::Bool && !(hasArg && b["arg"].is_boolean()))
          fail(pb.where, key + ".arg", name + " needs a true/false argument");
        if (h->arg == ArgKind::Int) {
          const auto v = b["arg"].get<long long>();
          if (v < INT32_MIN || v > INT32_MAX) fail(pb.where, key + ".arg", "integer out of range");
          binding.arg = static_cast<int>(v);
        }
        if (h->arg == ArgKind::Bool) binding.arg = b["arg"].get<bool>();
        binding.componentType = type;
        binding.handler = name;
        // The closure holds copies of the handler function and its argument, so a click does not
        // look in the registry again. The component is held by a bare pointer and must live as
        // long as the button can be clicked.
        const HandlerArg arg = binding.arg;
        auto invoke = h->invoke;
        binding.invoke = [comp, invoke, arg] { invoke(*comp, arg); };
      }
      pb.button->onClick.push_back(std::move(binding));
    }
  }

  Engine& engine_;
  const ComponentRegistry& registry_;
  std::string file_;
  std::vector<std::unique_ptr<GameObject>> roots_;
  // The lists of objects being built, outermost first: the file's own, then each open object's
  // children. A parent of none is the file's list of roots.
  struct Level {
    GameObject* parent;
    const json* kids;
    std::size_t next;
    // Names already used among these siblings; the same name under another parent is fine.
    std::set<std::string> names;
    Rect rect;
  };
  std::vector<Level> levels_;
  std::vector<PendingComponent> components_;
  std::vector<PendingButton> buttons_;
  std::vector<PendingLabel> labels_;
  std::size_t bound_ = 0;  // how many of the components, buttons and labels, in that order, are bound
  std::unordered_map<std::string, Sprite> sprites_;  // by resource path, looked up once
  std::unordered_map<std::string, bool> sounds_;     // whether a sound clip exists, looked up once
};

std::string lineAndColumn(std::string_view text, std::size_t offset) {
  std::size_t line = 1, col = 1;
  for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++line;
      col = 1;
    } else {
      ++col;
    }
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(col);
}

// Finds the first number too large for a double, which the JSON parser refuses without saying where
// in the scene it is: everything else is accepted, so only that refusal stops the walk.
class HugeNumberFinder : public nlohmann::json_sax<json> {
 public:
  std::optional<std::size_t> at;  // the offset just past the number
  std::string token;

  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override { return true; }
  bool key(string_t&) override { return true; }
  bool end_object() override { return true; }
  bool start_array(std::size_t) override { return true; }
  bool end_array() override { return true; }
  bool parse_error(std::size_t position, const std::string& lastToken,
                   const nlohmann::detail::exception& error) override {
    // Other errors leave `at` empty, which ends the search in withHugeNumbersInRange and leaves
    // the error to the real parse.
    if (error.id == 406) {  // number overflow
      at = position;
      token = lastToken;
    }
    return false;
  }
};

// The scene text with every number beyond a double written as one beyond a float, which the loader
// refuses with the object and the key that hold it, as it refuses any other bad value.
std::string withHugeNumbersInRange(std::string_view text) {
  std::string out(text);
  // Each pass parses from the start and rewrites the first number that overflows, until none is
  // found. The limit bounds the work on a text full of them; a number left over then makes the
  // second parse in parseScene fail.
  for (int guard = 0; guard < 1000; ++guard) {
    HugeNumberFinder finder;
    json::sax_parse(out, &finder);
    if (!finder.at || finder.token.empty()) break;
    const std::size_t end = std::min(*finder.at, out.size());
    // The error is reported just past the number, so the last occurrence of its token from there
    // back is the one to replace, not an equal one earlier in the text.
    const std::size_t begin = out.rfind(finder.token, end);
    if (begin == std::string::npos) break;
    // Padded with blanks to the same length, so that the place of any later error stays where it is.
    std::string tamed = finder.token[0] == '-' ? "-1e300" : "1e300";
    if (tamed.size() > finder.token.size()) break;  // no shorter number overflows
    // 1.5e999 becomes 1e300 and two blanks, and -1e999 becomes -1e300.
    tamed.resize(finder.token.size(), ' ');
    out.replace(begin, finder.token.size(), tamed);
  }
  return out;
}

}  // namespace

// The destructor and the moves are defined here, where Document is complete: unique_ptr needs the
// full type to delete it.
ParsedScene::ParsedScene(std::unique_ptr<Document> document) : document_(std::move(document)) {}
ParsedScene::ParsedScene(ParsedScene&&) noexcept = default;
ParsedScene& ParsedScene::operator=(ParsedScene&&) noexcept = default;
ParsedScene::~ParsedScene() = default;

// Compares the parsed values and not the file names; blanks and the order of an object's keys in
// the text make no difference, while the order of an array does. Neither side may have been moved
// from, since its `document_` would be null.
bool ParsedScene::sameAs(const ParsedScene& other) const {
  return document_->doc == other.document_->doc;
}

Result<ParsedScene> parseScene(std::string_view text, const std::string& fileName) {
  auto document = std::make_unique<ParsedScene::Document>();
  document->fileName = fileName;
  try {
    try {
      document->doc = json::parse(text.begin(), text.end());
    } catch (const json::out_of_range& e) {
      // Only a scene with a number beyond a double is walked again, to find it: the others are parsed once.
      if (e.id != 406) throw;
      // The rewritten text is as long as the original, so an offset from this second parse still
      // gives the right line and column in `text`. Exceptions it throws are handled by the outer
      // try.
      const std::string inRange = withHugeNumbersInRange(text);
      document->doc = json::parse(inRange.begin(), inRange.end());
    }
  } catch (const json::parse_error& e) {
    // `byte` counts from 1 and the offset from 0; the test for 0 keeps the subtraction from
    // wrapping round. This handler must stand before the one for json::exception, its base class.
    return Error{fileName + ": " + lineAndColumn(text, e.byte == 0 ? 0 : e.byte - 1) + ": not valid JSON"};
  } catch (const json::exception& e) {
    return Error{fileName + ": not valid JSON: " + e.what()};
  }
  return ParsedScene(std::move(document));
}

// Kept behind a pointer, so moving a SceneBuild leaves the loader and its many internal pointers
// where they are. `done` is set on success and on failure alike; `error` tells the two apart.
struct SceneBuild::State {
  State(Engine& engine, const ComponentRegistry& registry, const ParsedScene::Document& document)
      : loader(engine, registry, document.fileName), fileName(document.fileName) {}
  Loader loader;
  std::string fileName;
  LoadedScene loaded;
  std::optional<Error> error;
  bool allBuilt = false;
  bool done = false;
};

SceneBuild::SceneBuild(Engine& engine, const ComponentRegistry& registry, const ParsedScene& scene)
    : state_(std::make_unique<State>(engine, registry, *scene.document_)) {
  if (!engine.roots().empty()) {
    state_->error = Error{state_->fileName + ": the engine already holds a scene"};
    state_->done = true;
    return;
  }
  // begin() can fail too, so it runs guarded, and a bad top level turns into a stored error
  // instead of an exception from the constructor.
  guarded([&] { state_->loader.begin(scene.document_->doc); });
}

SceneBuild::SceneBuild(SceneBuild&&) noexcept = default;
SceneBuild& SceneBuild::operator=(SceneBuild&&) noexcept = default;
SceneBuild::~SceneBuild() = default;

// Besides the loader's own SceneError, this covers what the JSON library throws by itself.
// Exceptions of other types, such as std::logic_error, pass through to the caller.
void SceneBuild::guarded(const std::function<void()>& part) {
  try {
    part();
  } catch (const SceneError& e) {
    state_->error = Error{e.message};
    state_->done = true;
  } catch (const json::exception& e) {
    state_->error = Error{state_->fileName + ": " + e.what()};
    state_->done = true;
  }
}

// Does one small piece of work and returns whether more is left. For two objects and one
// component, without buttons or labels, calls 1 and 2 build, call 3 finds nothing left to build,
// call 4 binds, and call 5 hands over and returns false. After a failure or the end, further calls
// do nothing.
bool SceneBuild::step() {
  if (state_->done) return false;
  guarded([&] {
    if (!state_->allBuilt) {
      state_->allBuilt = !state_->loader.buildNext();
    } else if (!state_->loader.bindNext(&state_->loaded)) {
      state_->loader.handOver();
      state_->done = true;
    }
  });
  return !state_->done;
}

// Moves the loaded scene out, so it is to be asked for once, on an rvalue. Call it after step()
// has returned false: before that it would return a partly filled scene with no error.
Result<LoadedScene> SceneBuild::result() && {
  if (state_->error) return *state_->error;
  return std::move(state_->loaded);
}

Result<LoadedScene> buildScene(Engine& engine, const ComponentRegistry& registry, const ParsedScene& scene) {
  SceneBuild build(engine, registry, scene);
  while (build.step()) {
  }
  return std::move(build).result();
}

Result<LoadedScene> loadScene(Engine& engine, const ComponentRegistry& registry, std::string_view text,
                              const std::string& fileName) {
  if (!engine.roots().empty()) return Error{fileName + ": the engine already holds a scene"};
  auto parsed = parseScene(text, fileName);
  if (!parsed) return parsed.error();
  return buildScene(engine, registry, parsed.value());
}

Result<std::string> readSceneText(const std::string& path) {
  // Binary mode keeps the bytes as they are, so the size found below matches what read() delivers
  // and error offsets fit the file.
  std::ifstream in(path, std::ios::binary);
  if (!in) return Error{path + ": cannot be read"};
  // Read in one piece where the size is known: copied through the stream buffer a character at a
  // time, the scene took longer to read than to parse in a browser.
  std::string text;
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  in.seekg(0, std::ios::beg);
  // tellg gives -1 where the size cannot be found, so that case and an empty file take the other
  // branch.
  if (size > 0) {
    text.resize(static_cast<std::size_t>(size));
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // Cut to what was read, so that a file that turned out shorter leaves no zero bytes at the end
    // of the text.
    text.resize(static_cast<std::size_t>(in.gcount()));
  } else {
    in.clear();
    std::ostringstream ss;
    ss << in.rdbuf();
    text = ss.str();
  }
  // bad() and not fail(), because a short read sets the fail flag though the bytes it delivered
  // are good.
  if (in.bad()) return Error{path + ": cannot be read"};
  return text;
}

Result<ParsedScene> parseSceneFile(const std::string& path) {
  const auto text = readSceneText(path);
  if (!text) return text.error();
  return parseScene(text.value(), path);
}

// Reads and parses before looking at the engine: the check that it holds no scene yet comes from
// SceneBuild.
Result<LoadedScene> loadSceneFile(Engine& engine, const ComponentRegistry& registry,
                                  const std::string& path) {
  auto parsed = parseSceneFile(path);
  if (!parsed) return parsed.error();
  return buildScene(engine, registry, parsed.value());
}

}  // namespace ys
