#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/result.h"

namespace ys {

/// Splits a script line into words. Words are separated by blanks; a word in double quotes may hold
/// blanks, with \" for a quote and \\ for a backslash (any other backslash stays as it is, so regular
/// expressions read naturally). A line whose first word starts with '#', or a lone '#' word, begins a
/// comment; elsewhere '#' is an ordinary character ("/Canvas/#2", "#FF6000FF").
/// The words, or an error when the line cannot be split (an unterminated quote).
Result<std::vector<std::string>> lexScriptLine(std::string_view line);

}  // namespace ys
