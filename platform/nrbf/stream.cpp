#include "platform/nrbf/stream.h"

namespace ys::nrbf {

const std::string& ClassObject::libraryName() const {
  static const std::string none;
  return info->libraryName ? *info->libraryName : none;
}

const ClassObject* Stream::find(std::int32_t objectId) const {
  const auto it = indexById.find(objectId);
  return it == indexById.end() ? nullptr : &objects[it->second];
}

}  // namespace ys::nrbf
