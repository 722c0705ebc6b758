/*
 * Breaks coloured text into lines in one pass. Characters gather in a pending word and pending
 * spaces, and both move onto the open line once a space, a newline or the end of the text closes
 * the word. A word may span several runs, so a colour change inside it is no place to break.
 */
#include "text_layout.h"

namespace ys::render {

namespace {

// Appends a piece of text in one colour, joining it to the last run when the colour is the same.
void appendRun(std::vector<TextRun>& runs, std::string_view text, const std::optional<Color>& color) {
  if (text.empty()) return;
  if (!runs.empty() && runs.back().color == color) {
    runs.back().text += text;
  } else {
    runs.push_back({std::string(text), color});
  }
}

int runsWidth(const std::vector<TextRun>& runs, const MeasureText& measure) {
  int w = 0;
  for (const TextRun& r : runs) w += measure(r.text);
  return w;
}

class LineBreaker {
 public:
  LineBreaker(int maxWidth, bool wrap, const MeasureText& measure)
      : maxWidth_(maxWidth), wrap_(wrap), measure_(measure) {}

  void add(const std::vector<TextRun>& runs) {
    for (const TextRun& run : runs) {
      std::string_view rest = run.text;
      while (!rest.empty()) {
        const std::size_t cut = rest.find_first_of(" \n");
        if (cut != 0) appendRun(word_, rest.substr(0, cut), run.color);
        if (cut == std::string_view::npos) break;
        if (rest[cut] == '\n') {
          placeWord();
          endLine();
        } else {
          placeWord();
          appendRun(spaces_, " ", run.color);
        }
        rest.remove_prefix(cut + 1);
      }
    }
  }

  std::vector<TextLine> finish() {
    placeWord();
    // Text ending in '\n' gets a last empty line; empty text, or spaces alone, gives no lines.
    if (!line_.runs.empty() || !lines_.empty()) endLine();
    // Measured afresh on the joined runs, as a font may give joined text another width than its
    // pieces summed in width_.
    for (TextLine& l : lines_) l.width = runsWidth(l.runs, measure_);
    return std::move(lines_);
  }

 private:
  void placeWord() {
    if (word_.empty()) return;
    const int wordWidth = runsWidth(word_, measure_);
    const int spaceWidth = runsWidth(spaces_, measure_);
    // With maxWidth_ 100, a line at 60, a space of 5 and a word of 40 make 105, so the word wraps;
    // exactly 100 still fits. Without hasWord_, a word wider than the line would leave an empty
    // line before it.
    if (wrap_ && hasWord_ && width_ + spaceWidth + wordWidth > maxWidth_) {
      spaces_.clear();  // the spaces where a line wraps are not drawn
      endLine();
    }
    for (const TextRun& r : spaces_) appendRun(line_.runs, r.text, r.color);
    for (const TextRun& r : word_) appendRun(line_.runs, r.text, r.color);
    width_ += spaceWidth + wordWidth;
    hasWord_ = true;
    spaces_.clear();
    word_.clear();
  }

  void endLine() {
    spaces_.clear();  // nor are the spaces at the end of a line
    lines_.push_back(std::move(line_));
    line_ = {};
    width_ = 0;
    hasWord_ = false;
  }

  int maxWidth_;
  bool wrap_;
  const MeasureText& measure_;
  std::vector<TextLine> lines_;
  TextLine line_;
  int width_ = 0;
  bool hasWord_ = false;
  std::vector<TextRun> word_, spaces_;
};

}  // namespace

std::vector<TextLine> layoutText(const std::vector<TextRun>& runs, int maxWidth, bool wrap,
                                 const MeasureText& measure) {
  LineBreaker breaker(maxWidth, wrap, measure);
  breaker.add(runs);
  return breaker.finish();
}

}  // namespace ys::render
