#pragma once

#include <string>

namespace ys::sdl {

/// Shows `text` in a window of its own with an OK button and waits until it is closed: for what must
/// be said before (or instead of) the game's window. False when no window can be shown (no display).
bool showMessageWindow(const std::string& title, const std::string& text);

}  // namespace ys::sdl
