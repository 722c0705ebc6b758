#pragma once

#include <string>
#include <vector>

#include "platform/base/result.h"

namespace ys {

/// Success when `pattern` is an ECMAScript regular expression, else an error saying why it is not.
Status checkRegexSyntax(const std::string& pattern);

/// Whether the ECMAScript regular expression `pattern` (a valid one) matches somewhere in `text`.
bool regexFinds(const std::string& pattern, const std::string& text);

/// How many of `lines` the valid regular expression `pattern` matches somewhere in.
std::size_t countRegexMatches(const std::string& pattern, const std::vector<std::string>& lines);

}  // namespace ys
