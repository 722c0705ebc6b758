#pragma once

#include <optional>
#include <string>

#include "platform/nrbf/byte_cursor.h"
#include "platform/nrbf/primitive.h"

namespace ys::nrbf {

// Reads a PrimitiveType byte for `memberName`; nothing, with `in` failed, when it names no value type.
std::optional<PrimitiveType> readPrimitiveType(ByteCursor& in, const std::string& memberName);

// Reads one value of `type` in its wire form, refusing a Boolean other than 0 or 1, a Char that is not
// one UTF-8 character of 16 bits, and a Decimal that is not a decimal number.
Primitive readPrimitive(ByteCursor& in, PrimitiveType type);

}  // namespace ys::nrbf
