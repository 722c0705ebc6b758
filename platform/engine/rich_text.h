#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "color.h"

namespace ys {

/// A piece of text drawn in one colour; no colour means the widget's own.
struct TextRun {
  std::string text;
  std::optional<Color> color;
};

/// Splits text with <color=#RRGGBB> / <color=#RRGGBBAA> ... </color> tags (tag names in any case,
/// nesting allowed) into runs. A tag that is broken or has no partner is kept as literal text.
std::vector<TextRun> parseRichText(std::string_view text);

/// The text without its colour tags, as the player reads it.
std::string plainText(std::string_view text);

}  // namespace ys
