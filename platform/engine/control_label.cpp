#include "control_label.h"

#include <charconv>

#include "game_object.h"

namespace ys {

std::optional<std::vector<LabelPiece>> parseLabel(std::string_view label, std::string& error) {
  std::vector<LabelPiece> pieces;
  std::string words;
  for (std::size_t at = 0; at < label.size(); ++at) {
    const char c = label[at];
    if (c == '}') {
      error = "a '}' without its '{'";
      return std::nullopt;
    }
    if (c != '{') {
      words += c;
      continue;
    }
    const std::size_t close = label.find_first_of("{}", at + 1);
    if (close == std::string_view::npos || label[close] != '}') {
      error = "a '{' without its '}'";
      return std::nullopt;
    }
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
    if (step == "..") {
      at = at->parent();
    } else if (step.size() > 1 && step[0] == '#') {
      std::size_t n = 0;
      const auto [end, ec] = std::from_chars(step.data() + 1, step.data() + step.size(), n);
      at = ec == std::errc() && end == step.data() + step.size() ? at->child(n) : nullptr;
    } else {
      at = at->findChild(step);
    }
  }
  return at;
}

}  // namespace ys
