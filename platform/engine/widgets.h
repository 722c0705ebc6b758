#pragma once

#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "color.h"

namespace ys {

class Component;
class GameObject;

/// A sprite is named by its resource path ("StabilBarlar/3"); an empty path is no sprite.
struct Sprite {
  std::string path;

  bool empty() const { return path.empty(); }
  bool operator==(const Sprite&) const = default;
};

/// An image; with no sprite it draws a plain rectangle of its colour.
class Image {
 public:
  Sprite sprite;
  Color color;
  bool raycastTarget = true;  // catches taps
  bool preserveAspect = false;

  float fillAmount() const { return fill_; }
  /// The horizontal fill from the left edge, kept within 0 and 1.
  void setFillAmount(float amount);

 private:
  float fill_ = 1;
};

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

/// UTF-8 text that may carry <color=#RRGGBB[AA]>...</color> tags; drawn in `color` outside them.
struct Text {
  std::string text;
  Color color;
  float size = 48;  // font size in reference pixels
  bool bold = false;
  HAlign align = HAlign::Center;
  VAlign valign = VAlign::Middle;
  bool wrap = true;
  bool raycastTarget = false;
};

/// An outline effect drawn around the glyphs of the Text on the same object.
struct Outline {
  bool enabled = true;
  Color color{0, 0, 0, 1};
  float width = 3;
};

/// What an argument of a bound handler can be: none, an integer or a boolean.
using HandlerArg = std::variant<std::monostate, int, bool>;

/// One entry of a button's click list, as the scene file gives it.
struct Binding {
  // A handler of a component ...
  std::string componentType;  // empty for SetActive
  std::string handler;
  HandlerArg arg;
  // ... or the built-in SetActive on an object.
  GameObject* target = nullptr;
  bool value = false;

  std::function<void()> invoke;  // built by the scene loader
};

struct Button {
  bool interactable = true;
  std::vector<Binding> onClick;
  std::string pressSound;  // resource path of a one-shot sound a tap that reaches it starts; "" for none
  std::vector<std::string> keys;  // key names that press it (KeyInput)
  bool primary = false;           // where the focus lands when its screen comes up
  // What a screen reader calls it, where its own text does not say it (an icon) or says too little:
  // see parseLabel. Empty: its own text is its name.
  std::string label;
  // The face of an on/off setting this button shows (the setting is on, or off); none for a button
  // that is no switch.
  std::optional<bool> switchOn;

  /// Runs every binding in order (the caller checks interactable).
  void click() const;
};

/// A looping music clip that plays while its object is active in the hierarchy.
struct Music {
  std::string clip;  // resource path, e.g. "Muzik/Yarisma1"
};

/// A one-shot sound. It plays once each time its object becomes shown; with `onShow` off only the
/// game starts it (a tick the game times itself).
struct Sound {
  std::string clip;  // resource path, e.g. "Efekt/DogruCevap"
  bool onShow = true;
};

/// How an object moves on screen. Motion is drawn only: taps still test the resting rectangle and
/// nothing of the game waits for it.
struct Motion {
  bool easeIn = false;        // each time it is shown: scales up from a little below 1 and fades in
  bool sink = false;          // sinks slightly while it is pressed (only a button is ever pressed)
  std::string pulseOnSprite;  // swells once each time its image takes this sprite; "" for never
};

}  // namespace ys
