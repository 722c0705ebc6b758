#include "key_input.h"

#include <algorithm>
#include <cctype>
#include <iterator>

#include "engine.h"

namespace ys {

namespace {

bool sameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

bool carries(const GameObject& o, std::string_view key) {
  const Button* b = o.button();
  return b != nullptr &&
         std::any_of(b->keys.begin(), b->keys.end(), [&](const std::string& k) { return sameName(k, key); });
}

// Keys that press the focused control when there is one; otherwise the control that carries them.
bool isPressKey(std::string_view key) {
  return sameName(key, "Return") || sameName(key, "Keypad Enter") || sameName(key, "Space");
}

constexpr std::string_view kPadButtons[] = {"a",
                                            "b",
                                            "x",
                                            "y",
                                            "back",
                                            "guide",
                                            "start",
                                            "leftstick",
                                            "rightstick",
                                            "leftshoulder",
                                            "rightshoulder",
                                            "dpup",
                                            "dpdown",
                                            "dpleft",
                                            "dpright",
                                            "misc1",
                                            "paddle1",
                                            "paddle2",
                                            "paddle3",
                                            "paddle4",
                                            "touchpad"};

int walkStep(std::string_view key, bool shift) {
  if (sameName(key, "Tab")) return shift ? -1 : 1;
  if (sameName(key, "Down") || sameName(key, "Right")) return 1;
  if (sameName(key, "Up") || sameName(key, "Left")) return -1;
  return 0;
}

}  // namespace

bool isKeyName(std::string_view name) {
  static constexpr std::string_view kNamed[] = {"Return", "Keypad Enter", "Escape",   "AC Back",
                                                "Space",  "Backspace",    "Delete",   "Home",
                                                "End",    "Page Up",      "Page Down"};
  if (std::find(std::begin(kNamed), std::end(kNamed), name) != std::end(kNamed)) return true;
  const auto oneOf = [](std::string_view s, char from, char to) {
    return s.size() == 1 && s[0] >= from && s[0] <= to;
  };
  if (oneOf(name, 'A', 'Z') || oneOf(name, '0', '9')) return true;
  if (name.substr(0, 7) == "Keypad " && oneOf(name.substr(7), '0', '9')) return true;
  if (name.size() >= 2 && name[0] == 'F') {
    const std::string_view n = name.substr(1);
    return n == "10" || n == "11" || n == "12" || oneOf(n, '1', '9');
  }
  return false;
}

bool isWalkKey(std::string_view name) {
  return walkStep(name, false) != 0;
}

bool isPadButtonName(std::string_view name) {
  return std::find(std::begin(kPadButtons), std::end(kPadButtons), name) != std::end(kPadButtons);
}

std::vector<const GameObject*> KeyInput::reachableButtons() const {
  std::vector<const GameObject*> found;
  engine_.forEachObject([&](GameObject& o) {
    if (o.button() == nullptr || !o.activeInHierarchy()) return;
    const TapResult tap = engine_.hitTest(o.rect().centre());
    if (tap.button == &o && tap.reached()) found.push_back(&o);
  });
  std::stable_sort(found.begin(), found.end(), [](const GameObject* a, const GameObject* b) {
    return a->rect().centre().y < b->rect().centre().y;
  });
  // Rows: each starts at the highest button not yet placed and takes those whose centres lie within
  // half the smaller height of its own; then left to right within the row.
  for (auto row = found.begin(); row != found.end();) {
    const Rect first = (*row)->rect();
    auto end = std::find_if(row + 1, found.end(), [&](const GameObject* o) {
      return o->rect().centre().y - first.centre().y > std::min(first.h, o->rect().h) / 2;
    });
    std::stable_sort(row, end, [](const GameObject* a, const GameObject* b) {
      return a->rect().centre().x < b->rect().centre().x;
    });
    row = end;
  }
  return found;
}

const GameObject* KeyInput::primaryControl(const std::vector<const GameObject*>& reachable) const {
  // The one marked primary, else the one Enter presses, else the first in reading order; where several
  // qualify, the topmost drawn (the last in drawing order) belongs to what is in front.
  const GameObject* marked = nullptr;
  const GameObject* enter = nullptr;
  engine_.forEachObject([&](GameObject& o) {
    if (std::find(reachable.begin(), reachable.end(), &o) == reachable.end()) return;
    if (o.button()->primary) marked = &o;
    if (carries(o, "Return")) enter = &o;
  });
  if (marked != nullptr) return marked;
  if (enter != nullptr) return enter;
  return reachable.empty() ? nullptr : reachable.front();
}

const GameObject* KeyInput::currentFocus() const {
  const std::vector<const GameObject*> reachable = reachableButtons();
  if (std::find(reachable.begin(), reachable.end(), focus_) != reachable.end()) return focus_;
  return primaryControl(reachable);
}

const GameObject* KeyInput::shownFocus() const {
  return shown_ ? currentFocus() : nullptr;
}

void KeyInput::walk(int step) {
  const std::vector<const GameObject*> reachable = reachableButtons();
  auto at = std::find(reachable.begin(), reachable.end(), focus_);
  if (at == reachable.end()) {
    focus_ = primaryControl(reachable);
    at = std::find(reachable.begin(), reachable.end(), focus_);
  } else if (!shown_) {
    at = reachable.end();
  }
  // The first step only shows where the focus stands (or lands), rather than leaving it at once; once
  // the focus shows, each step moves it from where it is seen.
  if (shown_ && at != reachable.end()) {
    const auto n = static_cast<long>(reachable.size());
    focus_ = reachable[static_cast<std::size_t>(((std::distance(reachable.begin(), at) + step) % n + n) % n)];
  }
  shown_ = true;
}

void KeyInput::pressBound(std::string_view key) {
  // Topmost first: the last carrier in drawing order whose centre a tap would reach wins.
  std::vector<GameObject*> carriers;
  engine_.forEachObject([&](GameObject& o) {
    if (o.activeInHierarchy() && carries(o, key)) carriers.push_back(&o);
  });
  for (auto it = carriers.rbegin(); it != carriers.rend(); ++it) {
    const TapResult tap = engine_.hitTest((*it)->rect().centre());
    if (tap.button == *it && tap.reached()) {
      engine_.tap((*it)->rect().centre());
      return;
    }
  }
}

void KeyInput::pressFocusOr(std::string_view key) {
  const GameObject* focus = shownFocus();
  if (focus != nullptr) {
    focus_ = focus;
    engine_.tap(focus->rect().centre());
  } else {
    pressBound(key);
  }
}

void KeyInput::pressKey(std::string_view name, bool shift) {
  if (const int step = walkStep(name, shift); step != 0) {
    walk(step);
    return;
  }
  if (isPressKey(name))
    pressFocusOr(name);
  else
    pressBound(name);
  shown_ = true;  // after the tap, which hides it as any tap does
}

void KeyInput::pressPad(std::string_view button) {
  if (sameName(button, "dpup") || sameName(button, "dpleft")) return walk(-1);
  if (sameName(button, "dpdown") || sameName(button, "dpright")) return walk(1);
  if (sameName(button, "a")) return pressKey("Return");
  if (sameName(button, "b")) return pressKey("Escape");
}

}  // namespace ys
