#include "game/contest/soru_bankasi_pairs.h"

#include <gtest/gtest.h>

#include <string>

namespace ys::game {
namespace {

std::string pairsOf(const std::string& bilim, const std::string& sanat) {
  const auto bilimFile = parseBankFile(bilim, "bilim.txt");
  const auto sanatFile = parseBankFile(sanat, "sanat.txt");
  std::string text;
  for (const auto& pair : findAnswerPairs({{BankList::Bilim, bilimFile}, {BankList::Sanat, sanatFile}}))
    text += describe(pair) + "\n";
  return text;
}

TEST(SoruBankasiPairs, ListsRowsWhoseAnswersAreEachOthersWrongOptions) {
  struct Case {
    const char* name;
    std::string bilim, sanat, pairs;
  };
  const std::string wright =
      "151 | 3 | Uçan kardeşler? | Lumière kardeşler | Grimm kardeşler | Wright kardeşler\n";
  const Case cases[] = {
      {"across lists", wright,
       "101 | 1 | Sinema kardeşler? | Lumière kardeşler | Wright kardeşler | Marx kardeşler\n",
       "bilim.txt:1: id 151 “Wright kardeşler” and sanat.txt:1: id 101 “Lumière kardeşler”\n"},
      {"within a list, letter case aside",
       "102 | 1 | Başkent? | Ankara | İzmir | Bursa\n103 | 2 | Liman? | ANKARA | izmir | Van\n", "",
       "bilim.txt:1: id 102 “Ankara” and bilim.txt:2: id 103 “izmir”\n"},
      {"only one way", wright,
       "101 | 1 | Sinema kardeşler? | Lumière kardeşler | Warner kardeşler | Marx kardeşler\n", ""},
      {"the same answer is no pair", "102 | 1 | Ay? | Muharrem | Recep | Şaban\n",
       "103 | 1 | Aşure ayı? | Muharrem | Recep | Şaban\n", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(pairsOf(c.bilim, c.sanat), c.pairs) << c.name;
}

}  // namespace
}  // namespace ys::game
