#pragma once

#include <cstdint>

#include "draw_list.h"
#include "letterbox.h"

namespace ys::render {

/// A digest of the pixels a draw list puts on a screen of the letterbox's size: geometry rounded to
/// device pixels as a painter rounds it, colours to the bytes a painter writes. Two lists that paint
/// the same picture share a digest (a countdown line that moved less than a pixel), so a front end
/// can skip painting the second; one that moves an edge by a pixel does not.
std::uint64_t digestAtDevicePixels(const DrawList& list, const Letterbox& box);

}  // namespace ys::render
