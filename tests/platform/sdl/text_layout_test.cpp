// Line breaking of colour runs, with a font in which every letter is 10 px wide.
#include "platform/sdl/text_layout.h"

#include <gtest/gtest.h>

#include <string>

namespace ys::sdl {
namespace {

int monospace(std::string_view s) {
  int letters = 0;
  for (const char c : s) letters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;  // UTF-8 lead bytes
  return letters * 10;
}

// A line written as its runs: "[text]" for a run in the widget's colour, "{text}" for a coloured run.
std::string describe(const TextLine& line) {
  std::string out;
  for (const TextRun& r : line.runs) out += (r.color ? "{" : "[") + r.text + (r.color ? "}" : "]");
  return out;
}

struct LayoutCase {
  const char* what;
  const char* text;
  int maxWidth;
  bool wrap;
  std::vector<std::string> lines;
};

TEST(TextLayout, BreaksLinesAndKeepsColourRunsAcrossThem) {
  const LayoutCase cases[] = {
      {"fits on one line", "bir iki", 100, true, {"[bir iki]"}},
      {"wraps at the space before the word that passes the width",
       "bir iki üç",
       70,
       true,
       {"[bir iki]", "[üç]"}},
      {"the width is exact: a word that just fits stays", "bir iki", 70, true, {"[bir iki]"}},
      {"no wrapping: one long line", "bir iki üç", 30, false, {"[bir iki üç]"}},
      {"a hard break always breaks", "bir\niki", 100, false, {"[bir]", "[iki]"}},
      {"an empty line between two breaks", "a\n\nb", 100, true, {"[a]", "", "[b]"}},
      {"a word wider than the line keeps a line of its own",
       "a çokuzunkelime b",
       50,
       true,
       {"[a]", "[çokuzunkelime]", "[b]"}},
      {"a coloured run goes on in its colour on the next line",
       "bir <color=#FF0000>kırmızı uzun</color> söz",
       110,
       true,
       {"[bir ]{kırmızı}", "{uzun}[ söz]"}},
      {"a word made of two runs is not broken between them",
       "aaaa <color=#00FF00>bb</color>cc",
       60,
       true,
       {"[aaaa]", "{bb}[cc]"}},
      {"nothing to draw", "", 100, true, {}},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<TextLine> lines = layoutText(parseRichText(c.text), c.maxWidth, c.wrap, monospace);
    std::vector<std::string> got;
    for (const TextLine& l : lines) got.push_back(describe(l));
    EXPECT_EQ(got, c.lines);
    // A line's width is what its runs measure, so that alignment centres what is drawn.
    for (const TextLine& l : lines) {
      int w = 0;
      for (const TextRun& r : l.runs) w += monospace(r.text);
      EXPECT_EQ(l.width, w);
    }
  }
}

}  // namespace
}  // namespace ys::sdl
