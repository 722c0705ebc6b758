#include "platform/nrbf/primitive.h"

#include <algorithm>

namespace ys::nrbf {

PrimitiveType typeOf(const Primitive& value) {
  // The alternatives follow PrimitiveType's numbering, which skips the unused 4.
  const auto index = static_cast<unsigned>(value.index());
  return static_cast<PrimitiveType>(index < 3 ? index + 1 : index + 2);
}

bool isDecimalText(std::string_view text) {
  if (!text.empty() && text[0] == '-') text.remove_prefix(1);
  const auto point = text.find('.');
  const auto digits = [](std::string_view part) {
    return !part.empty() &&
           std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  if (point == std::string_view::npos) return digits(text);
  return digits(text.substr(0, point)) && digits(text.substr(point + 1));
}

}  // namespace ys::nrbf
