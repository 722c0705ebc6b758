// The scenarios' regular expressions: what they find, what they refuse, and that neither a long text
// nor a pattern that a backtracking matcher would recurse on can bring the driver down.

#include <gtest/gtest.h>

#include <string>

#include "platform/script/script_regex.h"

namespace ys {
namespace {

struct Search {
  const char* pattern;
  std::string text;
  bool found;
};

TEST(ScriptRegex, FindsWhatAnECMAScriptSearchFinds) {
  const Search cases[] = {
      {"^Secenek Doğru Cevabı: [123]$", "Secenek Doğru Cevabı: 2", true},
      {"^Secenek Doğru Cevabı: [123]$", "Secenek Doğru Cevabı: 4", false},
      {"^Seçilen Soru ID: 5(0[1-9]|[12][0-9]|3[0-6])$", "Seçilen Soru ID: 536", true},
      {"^Seçilen Soru ID: 5(0[1-9]|[12][0-9]|3[0-6])$", "Seçilen Soru ID: 537", false},
      {"^(GENEL KÜLTÜR|POPÜLER KÜLTÜR|BİLİM|SANAT)$", "BİLİM", true},
      {"^(GENEL KÜLTÜR|POPÜLER KÜLTÜR|BİLİM|SANAT)$", "BİLİMSEL", false},
      {"^save file '.*/G7O05T51\\.zeq' cannot", "save file '/d/G7O05T51.zeq' cannot be read", true},
      {"^save file '.*/G7O05T51\\.zeq' cannot", "save file '/d/G7O05T51xzeq' cannot be read", false},
      {"GIZLI", "bir GIZLI kimlik", true},
      {"\\d{3,4}-\\w+\\s?x", "ab 1234-kod x", true},
      {"\\d{3,4}-", "12-", false},
      {"[^a-c]b", "abcb", false},
      {"[^a-c]b", "xb", true},
      {"a.c", "a\nc", false},
      {"(?:ab)+$", "xababab", true},
      {"colou?r", "color", true},
      {"^$", "", true},
      {"", "anything", true},
      {"[\\]x-]", "-", true},
      {"x*", "", true},
  };
  for (const Search& c : cases) {
    EXPECT_TRUE(checkRegexSyntax(c.pattern).ok()) << c.pattern;
    EXPECT_EQ(regexFinds(c.pattern, c.text), c.found) << c.pattern << " in '" << c.text << "'";
  }
}

TEST(ScriptRegex, RefusesWhatItCannotMatchWithAReason) {
  const std::pair<std::string, const char*> cases[] = {
      {"(", "missing ')'"},
      {"a)", "unmatched ')' at offset 1"},
      {"[", "missing ']'"},
      {"[z-a]", "a range out of order"},
      {"*a", "nothing to repeat"},
      {"a**", "nothing to repeat"},
      {"a{3,2}", "a count {n,m} with m below n"},
      {"a{5000}", "a count above 1000"},
      {"(a{1000}){1000}", "the pattern is too large once its counts are expanded"},
      {"\\1", "the escape '\\1' is not supported"},
      {"(?=a)", "look-ahead groups are not supported"},
      {"a\\", "a '\\' at the end"},
      {std::string(60, '(') + std::string(60, ')'), "groups nested more than 50 deep"},
      {std::string(1001, 'a'), "longer than 1000 bytes"},
  };
  for (const auto& [pattern, why] : cases) {
    const Status syntax = checkRegexSyntax(pattern);
    ASSERT_FALSE(syntax.ok()) << pattern.substr(0, 40);
    EXPECT_EQ(syntax.error().message, why) << pattern.substr(0, 40);
  }
}

TEST(ScriptRegex, ALongLineAgainstARepeatedAlternationNeitherOverflowsNorMisses) {
  const std::string line(200000, 'x');
  EXPECT_TRUE(regexFinds("(.|\\s)*$", line));
  EXPECT_TRUE(regexFinds("^(x|y)*$", line));
  EXPECT_FALSE(regexFinds("^(x|y)*z$", line));
  EXPECT_EQ(countRegexMatches("x{40}", {line, "xx", line}), 2u);
}

}  // namespace
}  // namespace ys
