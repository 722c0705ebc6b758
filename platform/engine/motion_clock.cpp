#include "motion_clock.h"

#include <algorithm>
#include <cmath>

#include "game_object.h"

namespace ys {

namespace {
constexpr double kPi = 3.14159265358979323846;

// Fast at first and settling at the end: the object arrives rather than departs.
float easeOut(double t) {
  const double u = 1 - std::clamp(t, 0.0, 1.0);
  return static_cast<float>(1 - u * u * u);
}
}  // namespace

void MotionClock::advance(const GameObject& o, bool shown, double seconds) {
  if (const Motion* m = o.motion()) {
    State& s = states_[&o];
    // Shown at some moment of the frame that has just run: that frame's time counts towards it.
    s.shownFor = shown && s.shown ? s.shownFor + seconds : seconds;
    s.shown = shown;
    s.tapSinkLeft = std::max(0.0, s.tapSinkLeft - seconds);
    if (s.pulseFor >= 0) s.pulseFor = s.pulseFor + seconds > kPulseSeconds ? -1 : s.pulseFor + seconds;
    if (const Image* img = o.image(); img != nullptr && !m->pulseOnSprite.empty()) {
      if (img->sprite.path != s.lastSprite && img->sprite.path == m->pulseOnSprite && shown) s.pulseFor = 0;
      s.lastSprite = img->sprite.path;
    }
  }
}

void MotionClock::tapped(const GameObject& button) {
  if (button.motion() != nullptr && button.motion()->sink) states_[&button].tapSinkLeft = kTapSinkSeconds;
}

Pose MotionClock::poseOf(const GameObject& o) const {
  const Motion* m = o.motion();
  if (reduced_ || m == nullptr) return {};
  const auto it = states_.find(&o);
  const State* s = it == states_.end() ? nullptr : &it->second;
  Pose pose;
  // Drawn but not yet seen by a frame: shown a moment ago (by a tap between frames, or before the first).
  const double shownFor = s != nullptr && s->shown ? s->shownFor : 0;
  if (m->easeIn && shownFor < kEaseInSeconds) {
    const float e = easeOut(shownFor / kEaseInSeconds);
    pose.scale = kEaseInFromScale + (1 - kEaseInFromScale) * e;
    pose.alpha = e;
  }
  if (m->sink && (held_ == &o || (s != nullptr && s->tapSinkLeft > 0))) pose.scale *= kSinkScale;
  if (s != nullptr && s->pulseFor >= 0)
    pose.scale *= 1 + kPulseSwell * static_cast<float>(std::sin(kPi * s->pulseFor / kPulseSeconds));
  return pose;
}

}  // namespace ys
