#pragma once

#include <optional>
#include <string>
#include <vector>

namespace ys {

/// Why `pattern` is not an ECMAScript regular expression, or nothing when it is one.
std::optional<std::string> regexError(const std::string& pattern);

/// Whether the ECMAScript regular expression `pattern` (a valid one) matches somewhere in `text`.
bool regexFinds(const std::string& pattern, const std::string& text);

/// How many of `lines` the valid regular expression `pattern` matches somewhere in.
std::size_t countRegexMatches(const std::string& pattern, const std::vector<std::string>& lines);

}  // namespace ys
