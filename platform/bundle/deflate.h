#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace ys::bundle {

// Raw DEFLATE (no zlib header or trailer: the bundle carries its own length and checksum). The same
// code runs in every build, so the same input always gives the same bytes, on the desktop and in a page.
std::vector<std::uint8_t> deflateRaw(std::span<const std::uint8_t> data);

// Inflates `data`, which must give exactly `expectedSize` bytes: more, fewer or a broken stream is
// nothing. Never allocates beyond `expectedSize`, so a small stream cannot grow without bound.
std::optional<std::vector<std::uint8_t>> inflateRaw(std::span<const std::uint8_t> data,
                                                    std::size_t expectedSize);

}  // namespace ys::bundle
