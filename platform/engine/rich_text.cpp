#include "rich_text.h"

#include <cctype>

namespace ys {

namespace {

struct Token {
  enum Kind { Literal, Open, Close } kind;
  std::string_view raw;
  Color color;
  bool matched = false;
};

bool startsWithNoCase(std::string_view s, std::string_view prefix) {
  if (s.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
  return true;
}

// Reads a tag at the start of `s` ("<color=#..>" or "</color>"); the length read, or 0 for no tag.
std::size_t readTag(std::string_view s, Token& tok) {
  const std::size_t end = s.find('>');
  if (end == std::string_view::npos) return 0;
  const std::string_view tag = s.substr(0, end + 1);
  if (tag.size() == 8 && startsWithNoCase(tag, "</color>")) {
    tok = {Token::Close, tag, {}};
    return tag.size();
  }
  if (startsWithNoCase(tag, "<color=")) {
    const auto c = parseHexColor(tag.substr(7, tag.size() - 8));
    if (!c) return 0;
    tok = {Token::Open, tag, *c};
    return tag.size();
  }
  return 0;
}

std::vector<Token> tokenize(std::string_view text) {
  std::vector<Token> tokens;
  std::size_t literalStart = 0, i = 0;
  while (i < text.size()) {
    Token tok{Token::Literal, {}, {}};
    const std::size_t n = text[i] == '<' ? readTag(text.substr(i), tok) : 0;
    if (n == 0) {
      ++i;
      continue;
    }
    if (i > literalStart) tokens.push_back({Token::Literal, text.substr(literalStart, i - literalStart), {}});
    tokens.push_back(tok);
    i += n;
    literalStart = i;
  }
  if (literalStart < text.size()) tokens.push_back({Token::Literal, text.substr(literalStart), {}});
  return tokens;
}

}  // namespace

std::vector<TextRun> parseRichText(std::string_view text) {
  std::vector<Token> tokens = tokenize(text);
  // Pair every close with the nearest open before it; what stays unpaired is literal text.
  std::vector<std::size_t> open;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    if (tokens[i].kind == Token::Open) open.push_back(i);
    if (tokens[i].kind == Token::Close && !open.empty()) {
      tokens[open.back()].matched = true;
      tokens[i].matched = true;
      open.pop_back();
    }
  }
  std::vector<TextRun> runs;
  std::vector<Color> stack;
  auto append = [&](std::string_view piece) {
    const std::optional<Color> c = stack.empty() ? std::nullopt : std::optional<Color>(stack.back());
    if (!runs.empty() && runs.back().color == c) {
      runs.back().text += piece;
    } else {
      runs.push_back({std::string(piece), c});
    }
  };
  for (const Token& t : tokens) {
    if (t.kind == Token::Literal || !t.matched) {
      append(t.raw);
    } else if (t.kind == Token::Open) {
      stack.push_back(t.color);
    } else {
      stack.pop_back();
    }
  }
  return runs;
}

std::string plainText(std::string_view text) {
  std::string out;
  for (const TextRun& r : parseRichText(text)) out += r.text;
  return out;
}

}  // namespace ys
