#pragma once

#include <cstddef>
#include <string>

#include "platform/base/result.h"

namespace ys::nrbf {

// The platform's result types; a stream error names the byte offset where it was found.
using ys::Error;
using ys::Result;
using ys::Status;

// An error found at `offset` of a stream; the message starts with the offset in decimal and hex.
Error errorAt(std::size_t offset, const std::string& what);

}  // namespace ys::nrbf
