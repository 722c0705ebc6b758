#include "platform/scene/json_pieces.h"

#include <algorithm>

namespace ys {

namespace {

// Deeper than any scene nests, and shallow enough for the scan's own stack.
constexpr int kDeepest = 200;

bool isBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Walks the text once. An object in an array is walked like any other value, then, if it is small
// enough, made a piece of its own in place of the pieces found inside it: the outermost small one wins.
class Cutter {
 public:
  Cutter(std::string_view text, std::size_t maxPiece) : text_(text), maxPiece_(maxPiece) {}

  std::optional<CutJson> run() {
    skipBlanks();
    if (!value(0)) return std::nullopt;
    skipBlanks();
    if (pos_ != text_.size()) return std::nullopt;
    // The skeleton is the text between the pieces, each piece a null.
    std::size_t from = 0;
    for (const JsonPiece& piece : cut_.pieces) {
      cut_.skeleton.append(text_.substr(from, piece.offset - from));
      cut_.skeleton += "null";
      from = piece.offset + piece.size;
    }
    cut_.skeleton.append(text_.substr(from));
    return std::move(cut_);
  }

 private:
  bool at(char c) const { return pos_ < text_.size() && text_[pos_] == c; }
  void skipBlanks() {
    while (pos_ < text_.size() && isBlank(text_[pos_])) ++pos_;
  }
  // One character of structure.
  bool take(char c) {
    if (!at(c)) return false;
    ++pos_;
    return true;
  }

  bool value(int depth) {
    if (depth > kDeepest || pos_ >= text_.size()) return false;
    if (at('{')) return object(depth);
    if (at('[')) return array(depth);
    return at('"') ? string() : scalar();
  }

  // Past the closing quote; what the escapes say is the parser's to check.
  bool string() {
    for (++pos_; pos_ < text_.size();) {
      const char c = text_[pos_++];
      if (c == '\\')
        ++pos_;
      else if (c == '"')
        return true;
    }
    return false;
  }

  // A number or a literal: the parser checks which; here it ends where structure begins.
  bool scalar() {
    const std::size_t from = pos_;
    while (pos_ < text_.size()) {
      const char c = text_[pos_];
      if (isBlank(c) || c == ',' || c == ':' || c == '[' || c == ']' || c == '{' || c == '}' || c == '"')
        break;
      ++pos_;
    }
    return pos_ > from;
  }

  bool object(int depth) {
    take('{');
    skipBlanks();
    if (take('}')) return true;
    // An object holds a few keys: looked through on one list shared by the open objects, each from
    // where its own begin.
    const std::size_t keysFrom = keys_.size();
    for (;;) {
      skipBlanks();
      const std::size_t from = pos_;
      if (!at('"') || !string()) return false;
      const std::string_view key = text_.substr(from + 1, pos_ - from - 2);
      const auto ownKeys = keys_.begin() + static_cast<std::ptrdiff_t>(keysFrom);
      if (key.find('\\') != std::string_view::npos || std::find(ownKeys, keys_.end(), key) != keys_.end())
        return false;
      keys_.push_back(key);
      skipBlanks();
      if (!take(':')) return false;
      skipBlanks();
      path_.push_back(JsonStep{true, key, 0});
      const bool ok = value(depth + 1);
      path_.pop_back();
      if (!ok) return false;
      skipBlanks();
      if (take('}')) {
        keys_.resize(keysFrom);
        return true;
      }
      if (!take(',')) return false;
    }
  }

  bool array(int depth) {
    take('[');
    skipBlanks();
    if (take(']')) return true;
    for (std::size_t index = 0;; ++index) {
      skipBlanks();
      path_.push_back(JsonStep{false, {}, index});
      const std::size_t from = pos_;
      const std::size_t piecesBefore = cut_.pieces.size();
      const bool isObject = at('{');
      const bool ok = value(depth + 1);
      if (ok && isObject && pos_ - from <= maxPiece_) {
        cut_.pieces.resize(piecesBefore);
        cut_.pieces.push_back(JsonPiece{path_, from, pos_ - from});
      }
      path_.pop_back();
      if (!ok) return false;
      skipBlanks();
      if (take(']')) return true;
      if (!take(',')) return false;
    }
  }

  std::string_view text_;
  std::size_t maxPiece_;
  std::size_t pos_ = 0;
  std::vector<JsonStep> path_;  // the way down to where the walk is
  std::vector<std::string_view> keys_;
  CutJson cut_;
};

}  // namespace

std::optional<CutJson> cutJson(std::string_view text, std::size_t maxPiece) {
  return Cutter(text, maxPiece).run();
}

}  // namespace ys
