#pragma once

// What a failed call says, or nothing when it succeeded: lets a test compare the message at once.

#include <optional>
#include <string>

#include "platform/base/result.h"

namespace ys::test {

template <class T>
std::optional<std::string> errorOf(const Result<T>& result) {
  if (result) return std::nullopt;
  return result.error().message;
}

}  // namespace ys::test
