#include "script_lexer.h"

namespace ys {

namespace {
bool isBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}
}  // namespace

Result<std::vector<std::string>> lexScriptLine(std::string_view line) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (true) {
    while (i < line.size() && isBlank(line[i])) ++i;
    if (i == line.size()) break;
    const bool commentStart =
        line[i] == '#' && (words.empty() || i + 1 == line.size() || isBlank(line[i + 1]));
    if (commentStart) break;
    std::string word;
    if (line[i] == '"') {
      ++i;
      bool closed = false;
      while (i < line.size()) {
        const char c = line[i++];
        if (c == '"') {
          closed = true;
          break;
        }
        if (c == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) {
          word += line[i++];
          continue;
        }
        word += c;
      }
      if (!closed) return Error{"unterminated quote"};
      if (i < line.size() && !isBlank(line[i])) return Error{"a quoted text must be followed by a blank"};
    } else {
      while (i < line.size() && !isBlank(line[i])) {
        if (line[i] == '"') return Error{"a quote inside a word (quote the whole word)"};
        word += line[i++];
      }
    }
    words.push_back(std::move(word));
  }
  return words;
}

}  // namespace ys
