#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "platform/engine/rich_text.h"

namespace ys::render {

/// One line of laid-out text: its colour runs left to right and its width in pixels.
struct TextLine {
  std::vector<TextRun> runs;
  int width = 0;
};

/// The width in pixels of a piece of UTF-8 text in the font being laid out.
using MeasureText = std::function<int(std::string_view)>;

/// Breaks colour runs into lines: at every '\n', and, when `wrap` is on, at the spaces where the next
/// word would pass `maxWidth`. A word wider than a line keeps a line of its own. A run that spans a
/// break carries its colour on into the next line; the spaces at a wrap vanish. The browser page breaks
/// lines by the same rule (painter.js), and both are held to one table of cases.
std::vector<TextLine> layoutText(const std::vector<TextRun>& runs, int maxWidth, bool wrap,
                                 const MeasureText& measure);

}  // namespace ys::render
