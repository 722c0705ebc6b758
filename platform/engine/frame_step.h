#pragma once

#include "front_end.h"

namespace ys {

class Engine;

/// Where a frame's taps come from: the player at the screen, or a script, which taps between frames
/// itself and must not be disturbed by a pointer over the window.
enum class TapSource { Screen, Script };

/// One frame of the game, the same on every front end and under a script: the screen's events, the
/// engine's frame of `realDt` real seconds, the music, and a paint if what shows has changed. Draws at
/// most one frame and returns; false once the window has been closed or the game asked to quit.
bool stepFrame(Engine& engine, FrontEnd& frontEnd, double realDt, TapSource taps = TapSource::Screen);

}  // namespace ys
