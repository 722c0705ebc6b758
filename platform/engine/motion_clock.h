#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace ys {

class GameObject;

/// How an object is drawn at this moment of its motion: scaled about its centre, and faded.
struct Pose {
  float scale = 1;
  float alpha = 1;
  bool operator==(const Pose&) const = default;
};

/// The motion of the scene's objects (see Motion in widgets.h), on the frames' unscaled time: a
/// pop-up that holds the game clock at zero still eases in, and under a script motion moves with the
/// script's frames only, so a picture taken mid-way is the same in every run.
class MotionClock {
 public:
  // The shapes of the motions, in seconds and shares of the resting size.
  static constexpr double kEaseInSeconds = 0.18;
  static constexpr float kEaseInFromScale = 0.92f;
  static constexpr float kSinkScale = 0.95f;
  static constexpr double kTapSinkSeconds = 0.1;  // a tap too quick to see still shows the sink
  static constexpr double kPulseSeconds = 0.36;
  static constexpr float kPulseSwell = 0.06f;

  /// Turns every motion off (the player's reduced-motion setting): objects rest where they are.
  void setReduced(bool reduced) { reduced_ = reduced; }
  bool reduced() const { return reduced_; }

  /// Moves the motion of `o` on by `seconds` of a frame's real (unscaled) time; `shown`: whether it is
  /// shown now (an object shown during that frame starts its ease-in). The engine calls it for every
  /// object, each frame.
  void advance(const GameObject& o, bool shown, double seconds);
  /// The button the pointer holds down now, or nullptr.
  void setHeld(const GameObject* button) { held_ = button; }
  /// A tap reached `button`: it shows sunk for a moment even when no pointer held it.
  void tapped(const GameObject& button);

  /// The pose of `o` now, apart from its ancestors'.
  Pose poseOf(const GameObject& o) const;

 private:
  struct State {
    bool shown = false;
    double shownFor = 0;     // seconds since it was last shown
    double pulseFor = -1;    // seconds into its pulse; below 0 for none
    double tapSinkLeft = 0;  // seconds it still shows sunk after a tap
    std::string lastSprite;  // the image's sprite at the last look
  };
  bool reduced_ = false;
  const GameObject* held_ = nullptr;
  std::unordered_map<const GameObject*, State> states_;  // of each object with a Motion
};

}  // namespace ys
