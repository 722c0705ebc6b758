#pragma once

#include "platform/base/result.h"

namespace ys::files {

// The platform's result types; a file error names the path and the system's reason.
using ys::Error;
using ys::Result;
using ys::Status;

}  // namespace ys::files
