#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "platform/engine/color.h"
#include "platform/engine/rich_text.h"
#include "platform/engine/text_format.h"

namespace ys {
namespace {

TEST(FormatGrouped, GroupsThreeDigitsByTheSeparatorAndShowsZeroAsNothing) {
  struct Case {
    std::int64_t value;
    const char* sep;
    const char* text;
  };
  const Case cases[] = {
      {0, ".", ""},
      {7, ".", "7"},
      {999, ".", "999"},
      {1000, ".", "1.000"},
      {1000, ",", "1,000"},
      {123456, ".", "123.456"},
      {1234567, ",", "1,234,567"},
      {-1, ".", "-1"},
      {-1000, ".", "-1.000"},
      {-123456, ",", "-123,456"},
      {std::numeric_limits<std::int64_t>::max(), ".", "9.223.372.036.854.775.807"},
      {std::numeric_limits<std::int64_t>::min(), ",", "-9,223,372,036,854,775,808"},
      {1000000, "\u202F", "1\u202F000\u202F000"},
  };
  for (const Case& c : cases) EXPECT_EQ(formatGrouped(c.value, c.sep), c.text) << c.value;
}

TEST(FormatF0, RoundsHalfAwayFromZeroAndNeverShowsMinusZero) {
  const std::pair<double, const char*> cases[] = {
      {0, "0"},     {0.4, "0"},
      {0.5, "1"},   {1.5, "2"},
      {2.5, "3"},   {-0.4, "0"},
      {-0.5, "-1"}, {-2.5, "-3"},
      {59.6, "60"}, {60.4 - 1.0 / 60, "60"},
      {60.4, "60"}, {1e15 + 0.5, "1000000000000001"},
      {-0.0, "0"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(formatF0(value), text) << value;
}

TEST(FormatDecimal, PlainDigits) {
  EXPECT_EQ(formatDecimal(0), "0");
  EXPECT_EQ(formatDecimal(-42), "-42");
  EXPECT_EQ(formatDecimal(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
}

TEST(HexColor, ParsesBothLengthsInAnyCaseAndRefusesTheRest) {
  EXPECT_EQ(toHex(*parseHexColor("#FF6000")), "#FF6000FF");
  EXPECT_EQ(toHex(*parseHexColor("#005f7080")), "#005F7080");
  for (const char* bad : {"FF6000", "#FF600", "#FF60000", "#GG6000", "#FF6000FF0", ""})
    EXPECT_FALSE(parseHexColor(bad).has_value()) << bad;
}

struct RichCase {
  const char* text;
  std::vector<std::pair<std::string, std::string>> runs;  // text, colour ("" = the widget's own)
};

std::vector<std::pair<std::string, std::string>> describe(const std::vector<TextRun>& runs) {
  std::vector<std::pair<std::string, std::string>> out;
  for (const TextRun& r : runs) out.emplace_back(r.text, r.color ? toHex(*r.color) : "");
  return out;
}

TEST(RichText, SplitsColourRunsAndKeepsBrokenTagsAsText) {
  const RichCase cases[] = {
      {"", {}},
      {"düz metin", {{"düz metin", ""}}},
      {"<Color=#FF6000>A: </color>Ankara", {{"A: ", "#FF6000FF"}, {"Ankara", ""}}},
      {"<COLOR=#ff600080>yarı</COLOR>", {{"yarı", "#FF600080"}}},
      {"a<color=#FF0000>b<color=#00FF00>c</color>d</color>e",
       {{"a", ""}, {"b", "#FF0000FF"}, {"c", "#00FF00FF"}, {"d", "#FF0000FF"}, {"e", ""}}},
      // Broken or unpaired tags are shown as they are.
      {"<color=red>x</color>", {{"<color=red>x</color>", ""}}},
      {"<color=#FF0000>açık kaldı", {{"<color=#FF0000>açık kaldı", ""}}},
      {"</color>x", {{"</color>x", ""}}},
      {"<color=#FF0000 x", {{"<color=#FF0000 x", ""}}},
      {"<color=#FF00>x</color>", {{"<color=#FF00>x</color>", ""}}},
      {"<b>kalın</b>", {{"<b>kalın</b>", ""}}},
      {"<color=#FF0000>a</color></color>", {{"a", "#FF0000FF"}, {"</color>", ""}}},
  };
  for (const RichCase& c : cases) EXPECT_EQ(describe(parseRichText(c.text)), c.runs) << c.text;
}

TEST(RichText, PlainTextDropsOnlyTheTagsThatWork) {
  EXPECT_EQ(plainText("<color=#FF6000>B: </color>İzmir"), "B: İzmir");
  EXPECT_EQ(plainText("<color=#FF6000>B: <color=nope>"), "<color=#FF6000>B: <color=nope>");
}

}  // namespace
}  // namespace ys
