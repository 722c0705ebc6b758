#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/result.h"

namespace ys {

class GameObject;

/// One piece of a control's label: words as they stand, the control's own text, or the text of an
/// object found from the control.
struct LabelPiece {
  enum class Kind { Words, OwnText, TextOf };
  Kind kind = Kind::Words;
  std::string text;  // the words, or for TextOf the path from the control ("../Ad")

  bool operator==(const LabelPiece&) const = default;
};

/// A label in pieces: "{}" is the control's own text, "{PATH}" the text of the object at PATH from the
/// control (names and "#n" separated by '/', ".." for the parent), everything else words. An unclosed
/// or stray brace is an error.
Result<std::vector<LabelPiece>> parseLabel(std::string_view label);

/// The object at `path` from `from` ("..", a child's name or "#n" for each step); nullptr if none.
const GameObject* findFrom(const GameObject& from, std::string_view path);

}  // namespace ys
