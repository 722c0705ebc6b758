#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/nrbf/result.h"
#include "platform/nrbf/stream.h"

namespace ys::nrbf {

// The largest stream the reader accepts: far above any file of the game, far below harm.
inline constexpr std::size_t kMaxStreamBytes = std::size_t{1} << 20;

// The deepest nesting of objects written inside other objects' members.
inline constexpr std::size_t kMaxNesting = 64;

// Reads one MS-NRBF stream: the header, then records up to MessageEnd, with every reference
// resolved. Refuses malformed or hostile input with an error naming the byte offset, and never
// reads past MessageEnd, so stale bytes after it are ignored.
Result<Stream> read(std::span<const std::uint8_t> bytes);

}  // namespace ys::nrbf
