#pragma once

#include <string_view>
#include <vector>

namespace ys {

class Engine;
class GameObject;

/// Whether `name` is a key that a button can carry, by SDL's name: a letter, a digit, "Keypad 0" to
/// "Keypad 9", or one of "Return", "Keypad Enter", "Escape", "AC Back", "Space", "Backspace", "Delete",
/// "Home", "End", "Page Up", "Page Down", "F1" to "F12" (case as SDL writes them).
bool isKeyName(std::string_view name);
/// Whether `name` is a key that walks the focus: "Tab", "Up", "Down", "Left" or "Right".
bool isWalkKey(std::string_view name);
/// Whether `name` is one of SDL's game controller button names ("a", "b", "x", "y", "back", "guide",
/// "start", "leftstick", "rightstick", "leftshoulder", "rightshoulder", "dpup", "dpdown", "dpleft",
/// "dpright", "misc1", "paddle1" to "paddle4", "touchpad").
bool isPadButtonName(std::string_view name);

/// Keys and gamepad buttons, for players without a touch screen. A key presses the button that carries
/// it by tapping the centre of that button through the engine's hit test, so whatever blocks a tap (an
/// overlay, a pop-up, a button that cannot be pressed) blocks the key too. Tab, the arrow keys and the
/// gamepad's direction pad walk a focus over the buttons a tap would reach, in reading order; Enter,
/// Space and the gamepad's south button press the focused one. The focus is shown only from the first
/// key or gamepad input until the next tap, and lands on the screen's primary control whenever the
/// control it stood on can no longer be reached (the screen changed, a pop-up opened or closed).
/// Knows no front end: each maps its own events to these names.
class KeyInput {
 public:
  explicit KeyInput(Engine& engine) : engine_(engine) {}

  /// A key pressed and released, by SDL's key name ("1", "A", "Return", "Escape", "Tab", "Down",
  /// "AC Back", ...), compared without regard to case; `shift` turns Tab around. A key that reaches
  /// nothing does nothing.
  void pressKey(std::string_view name, bool shift = false);
  /// A gamepad button pressed and released, by SDL's game controller name: "dpup", "dpdown", "dpleft"
  /// and "dpright" walk the focus, "a" is Enter and "b" is Escape; the others do nothing.
  void pressPad(std::string_view button);
  /// A tap or click: the focus stops showing until the next key.
  void pointerUsed() { shown_ = false; }

  /// The control the focus stands on while it is shown (what a ring is drawn around), else nullptr.
  const GameObject* shownFocus() const;

  /// The buttons a tap would reach now, in reading order: rows from top to bottom (centres within
  /// half the smaller height of each other share a row), each from left to right.
  std::vector<const GameObject*> reachableButtons() const;

 private:
  const GameObject* currentFocus() const;
  const GameObject* primaryControl(const std::vector<const GameObject*>& reachable) const;
  void walk(int step);
  void pressFocusOr(std::string_view key);
  void pressBound(std::string_view key);

  Engine& engine_;
  const GameObject* focus_ = nullptr;  // where the focus was put last; may have been hidden since
  bool shown_ = false;
};

}  // namespace ys
