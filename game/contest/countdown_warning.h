#pragma once

#include <cmath>

#include "platform/engine/color.h"

namespace ys::game {

// The countdown's last ten seconds: the seconds and the line turn to a warning colour and a soft tick
// marks each second. It is counted in the seconds the player reads, so the colour, the tick and the
// number on screen always change together.

/// The seconds left at which the warning comes on, as the countdown shows them.
inline constexpr long kWarningFromSecond = 10;
/// The warning colour of the seconds' text, and the tint of the line (a red that reads on the bar).
inline constexpr Color kWarningTextColor{0.90f, 0.16f, 0.13f, 1};
inline constexpr Color kWarningLineTint{1.0f, 0.38f, 0.32f, 1};

/// The whole seconds the countdown shows for `remaining` (rounded half away from zero, as "F0").
inline long shownSeconds(float remaining) {
  return std::lround(remaining);
}

/// Whether the countdown warns at `remaining` seconds.
inline bool countdownWarns(float remaining) {
  return shownSeconds(remaining) <= kWarningFromSecond;
}

/// Whether a step of the countdown from `before` to `after` seconds ticks: the number shown changes
/// within the warning, down to the 0 the countdown ends on.
inline bool countdownTicks(float before, float after) {
  const long shown = shownSeconds(after);
  return countdownWarns(after) && shown >= 0 && shown != shownSeconds(before);
}

}  // namespace ys::game
