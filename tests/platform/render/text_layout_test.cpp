// Line breaking of colour runs, case by case from the table that the page's line breaking is held to
// as well (tests/web/text_layout.test.mjs), so that a text wraps alike in the window and the browser.
#include "platform/render/text_layout.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

namespace ys::render {
namespace {

using nlohmann::json;

json readCases() {
  std::ifstream in(std::string(YEDISORU_SOURCE_DIR) + "/tests/data/text_layout_cases.json");
  return json::parse(in);
}

// The table's measure: a width for each code point, those of the table or else `otherWidth`.
class TableMeasure {
 public:
  explicit TableMeasure(const json& table) : other_(table.at("otherWidth").get<int>()) {
    for (const auto& [letter, width] : table.at("widths").items()) widths_[letter] = width.get<int>();
  }

  int operator()(std::string_view text) const {
    int w = 0;
    for (std::size_t i = 0; i < text.size();) {
      std::size_t n = 1;  // the lead byte and its continuation bytes
      while (i + n < text.size() && (static_cast<unsigned char>(text[i + n]) & 0xC0) == 0x80) ++n;
      const auto known = widths_.find(std::string(text.substr(i, n)));
      w += known != widths_.end() ? known->second : other_;
      i += n;
    }
    return w;
  }

 private:
  int other_;
  std::map<std::string, int> widths_;
};

// Runs as the table writes them: [text, colour name or null].
class Colours {
 public:
  explicit Colours(const json& table) {
    for (const auto& [name, c] : table.at("colours").items())
      named_.emplace_back(name,
                          Color{c[0].get<float>(), c[1].get<float>(), c[2].get<float>(), c[3].get<float>()});
  }

  std::vector<TextRun> runs(const json& written) const {
    std::vector<TextRun> out;
    for (const json& run : written) {
      TextRun r{run[0].get<std::string>(), std::nullopt};
      if (!run[1].is_null()) r.color = byName(run[1].get<std::string>());
      out.push_back(std::move(r));
    }
    return out;
  }

  json written(const std::vector<TextRun>& runs) const {
    json out = json::array();
    for (const TextRun& r : runs) out.push_back({r.text, r.color ? json(nameOf(*r.color)) : json(nullptr)});
    return out;
  }

 private:
  Color byName(const std::string& name) const {
    for (const auto& [n, c] : named_)
      if (n == name) return c;
    ADD_FAILURE() << "no colour " << name << " in the table";
    return {};
  }

  std::string nameOf(const Color& color) const {
    for (const auto& [n, c] : named_)
      if (c == color) return n;
    return "?";
  }

  std::vector<std::pair<std::string, Color>> named_;
};

TEST(TextLayout, BreaksLinesAsTheSharedTableOfCasesSays) {
  const json table = readCases();
  const TableMeasure measure(table);
  const Colours colours(table);
  ASSERT_GT(table.at("cases").size(), 0u);
  for (const json& c : table.at("cases")) {
    SCOPED_TRACE(c.at("what").get<std::string>());
    const std::vector<TextLine> lines = layoutText(colours.runs(c.at("runs")), c.at("maxWidth").get<int>(),
                                                   c.at("wrap").get<bool>(), measure);
    json got = json::array();
    for (const TextLine& l : lines) got.push_back(colours.written(l.runs));
    EXPECT_EQ(got, c.at("lines")) << got.dump();
    // A line's width is what its runs measure, so that alignment centres what is drawn.
    for (const TextLine& l : lines) {
      int w = 0;
      for (const TextRun& r : l.runs) w += measure(r.text);
      EXPECT_EQ(l.width, w);
    }
  }
}

}  // namespace
}  // namespace ys::render
