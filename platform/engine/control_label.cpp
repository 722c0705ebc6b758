/*
 * Splits a control's label into words and brace references, and walks a relative path from one
 * object to another. A TextOf piece keeps its path as unresolved text, in the step form that
 * findFrom follows.
 */
#include "control_label.h"

#include "game_object.h"

namespace ys {

Result<std::vector<LabelPiece>> parseLabel(std::string_view label) {
  std::vector<LabelPiece> pieces;
  std::string words;
  for (std::size_t at = 0; at < label.size(); ++at) {
    const char c = label[at];
    if (c == '}') return Error{"a '}' without its '{'"};
    if (c != '{') {
      words += c;
      continue;
    }
    // Stopping at either brace rules out nesting: in "{a{b}" the search meets the second '{'
    // first, which is an error.
    const std::size_t close = label.find_first_of("{}", at + 1);
    if (close == std::string_view::npos || label[close] != '}') return Error{"a '{' without its '}'"};
    if (!words.empty()) pieces.push_back({LabelPiece::Kind::Words, std::move(words)});
    words.clear();
    const std::string_view inside = label.substr(at + 1, close - at - 1);
    if (inside.empty())
      pieces.push_back({LabelPiece::Kind::OwnText, {}});
    else
      pieces.push_back({LabelPiece::Kind::TextOf, std::string(inside)});
    at = close;
  }
  if (!words.empty()) pieces.push_back({LabelPiece::Kind::Words, std::move(words)});
  return pieces;
}

const GameObject* findFrom(const GameObject& from, std::string_view path) {
  const GameObject* at = &from;
  while (at != nullptr && !path.empty()) {
    const std::size_t slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    // A missing parent or child ends the walk with nullptr; an empty path returns `from` itself.
    at = step == ".." ? at->parent() : at->childByStep(step);
  }
  return at;
}

}  // namespace ys
