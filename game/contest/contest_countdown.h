#pragma once

// The length of the one countdown that runs across a whole contest, and what follows from it.

namespace ys::game {

/// Seconds on the countdown when a contest starts.
inline constexpr float kContestSeconds = 60.4f;

/// How fast the countdown line drains: a full line empties over the whole contest (the float nearest
/// to -1/60.4, which the division gives exactly).
inline constexpr float kLineDrainPerSecond = -1.0f / kContestSeconds;
static_assert(kLineDrainPerSecond == -0.01655629f, "the drain the line has always had");

}  // namespace ys::game
