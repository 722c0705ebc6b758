#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ys {

/// One line of a script split into words.
struct LexedLine {
  std::vector<std::string> words;
  std::optional<std::string> error;  // set when the line cannot be split (an unterminated quote)
};

/// Splits a script line into words. Words are separated by blanks; a word in double quotes may hold
/// blanks, with \" for a quote and \\ for a backslash (any other backslash stays as it is, so regular
/// expressions read naturally). A line whose first word starts with '#', or a lone '#' word, begins a
/// comment; elsewhere '#' is an ordinary character ("/Canvas/#2", "#FF6000FF").
LexedLine lexScriptLine(std::string_view line);

}  // namespace ys
