#pragma once

#include <cstdint>

namespace ys {
class Engine;
}

namespace ys::sdl {

/// A digest of everything that decides what the screen shows: which objects are drawn, their
/// rectangles and the fields of their widgets. Two frames with equal digests look the same, so the
/// second need not be drawn again.
std::uint64_t hashDrawableState(const Engine& engine);

}  // namespace ys::sdl
