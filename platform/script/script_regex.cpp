// g++ 12's <regex> trips a false -Wmaybe-uninitialized inside std::function when built with the
// sanitizers; keeping every use of it in this one file keeps the silence here.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

#include "script_regex.h"

#include <regex>

namespace ys {

std::optional<std::string> regexError(const std::string& pattern) {
  try {
    std::regex re(pattern, std::regex::ECMAScript);
  } catch (const std::regex_error& e) {
    return std::string(e.what());
  }
  return std::nullopt;
}

bool regexFinds(const std::string& pattern, const std::string& text) {
  return std::regex_search(text, std::regex(pattern, std::regex::ECMAScript));
}

std::size_t countRegexMatches(const std::string& pattern, const std::vector<std::string>& lines) {
  const std::regex re(pattern, std::regex::ECMAScript);
  std::size_t n = 0;
  for (const std::string& line : lines) n += std::regex_search(line, re) ? 1 : 0;
  return n;
}

}  // namespace ys
