#include "platform/locale/number_locale.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace ys {
namespace {

struct SeparatorCase {
  const char* locale;
  const char* separator;
};

TEST(GroupSeparator, ComesFromIcuForTheLocaleName) {
  const SeparatorCase cases[] = {
      {"tr_TR", "."},
      {"en_US", ","},
      {"de_DE", "."},
      {"en_US.UTF-8", ","},
      {"tr-TR", "."},
      {"de_DE@euro", "."},
      {"fr_FR", "\u202F"},
      {"de_CH", "\u2019"},
      // No language at all: the game's own default, Turkish.
      {"C", "."},
      {"POSIX", "."},
      {"C.UTF-8", "."},
      {"", "."},
  };
  for (const auto& c : cases) {
    const auto sep = groupSeparatorOf(c.locale);
    ASSERT_TRUE(sep.has_value()) << c.locale;
    EXPECT_EQ(*sep, c.separator) << c.locale;
  }
}

TEST(GroupSeparator, RefusesANameWithNoKnownLanguage) {
  EXPECT_FALSE(groupSeparatorOf("klingon_XX").has_value());
  EXPECT_FALSE(groupSeparatorOf("xx_YY").has_value());
}

struct EnvironmentCase {
  std::map<std::string, std::string> env;
  const char* expected;
};

TEST(NumberLocaleFromEnvironment, FollowsPosixPrecedenceAndFallsBackToTurkish) {
  const EnvironmentCase cases[] = {
      {{}, "tr_TR"},
      {{{"LANG", "en_US.UTF-8"}}, "en_US.UTF-8"},
      {{{"LANG", "en_US.UTF-8"}, {"LC_NUMERIC", "de_DE.UTF-8"}}, "de_DE.UTF-8"},
      {{{"LANG", "en_US"}, {"LC_NUMERIC", "de_DE"}, {"LC_ALL", "fr_FR"}}, "fr_FR"},
      // An empty variable is as good as unset.
      {{{"LANG", "en_US"}, {"LC_ALL", ""}}, "en_US"},
      // LC_ALL=C overrides a language further down: it names none, so Turkish.
      {{{"LANG", "en_US"}, {"LC_ALL", "C"}}, "tr_TR"},
      {{{"LANG", "POSIX"}}, "tr_TR"},
      {{{"LANG", "C.UTF-8"}}, "tr_TR"},
  };
  for (const auto& c : cases) {
    const auto lookup = [&](const char* name) -> const char* {
      const auto it = c.env.find(name);
      return it == c.env.end() ? nullptr : it->second.c_str();
    };
    EXPECT_EQ(numberLocaleFromEnvironment(lookup), c.expected);
  }
}

}  // namespace
}  // namespace ys
