#include "platform/nrbf/result.h"

#include <cstdio>

namespace ys::nrbf {

Error errorAt(std::size_t offset, const std::string& what) {
  char where[64];
  std::snprintf(where, sizeof where, "at byte %zu (0x%zx): ", offset, offset);
  return Error{where + what};
}

}  // namespace ys::nrbf
