#include "game/contest/soru_bankasi_parser.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace ys::game {
namespace {

std::string line(int id, int answer = 1) {
  const std::string n = std::to_string(id);
  return n + " | " + std::to_string(answer) + " | Soru " + n + "? | A" + n + " | B" + n + " | C" + n + "\n";
}

// A file with the shape the contest needs; `skip` leaves ids out.
std::string wellShaped(const std::function<bool(int)>& skip = [](int) { return false; }) {
  std::string text = "# comment\n\n";
  for (int id = 101; id <= 172; ++id) {
    if (!skip(id)) text += line(id);
  }
  for (int id = 501; id <= 536; ++id) {
    if (!skip(id)) text += line(id);
  }
  return text;
}

std::string describeAll(const std::vector<BankProblem>& problems) {
  std::string text;
  for (const auto& p : problems) text += describe(p) + "\n";
  return text;
}

TEST(SoruBankasiParser, ReadsFieldsAsWrittenAndSkipsCommentsBlankLinesAndLineEndings) {
  const auto file = parseBankFile(
      "\xEF\xBB\xBF# başlık\n"
      "\n"
      "   \n"
      "150 | 3 | Suyun “donma” derecesi? | -51 | NASA'nın |  boşluklu \r\n"
      "# 151 | 1 | a | b | c | d\n"
      "501 | 2 | Son soru? | A | B | C",
      "bilim.txt");
  ASSERT_TRUE(file.problems.empty()) << describeAll(file.problems);
  ASSERT_EQ(file.entries.size(), 2u);
  const auto& first = file.entries[0];
  EXPECT_EQ(first.line, 4u);
  EXPECT_EQ(first.soru.soruID, 150);
  EXPECT_EQ(first.soru.cevapID, 3);
  EXPECT_EQ(first.soru.soruMetni, "Suyun “donma” derecesi?");
  EXPECT_EQ(first.soru.secenekA, "-51");
  EXPECT_EQ(first.soru.secenekB, "NASA'nın");
  // Kept with its spaces, so that the checks can point them out.
  EXPECT_EQ(first.soru.secenekC, " boşluklu ");
  EXPECT_EQ(file.entries[1].line, 6u);
  EXPECT_EQ(file.entries[1].soru.secenekC, "C");
}

TEST(SoruBankasiParser, NamesFileLineAndIdOfEveryBadLine) {
  struct Case {
    std::string badLine;
    std::string message;
  };
  const Case cases[] = {
      {"101 | 1 | Soru? | A | B", "sanat.txt:3: expected 6 fields separated by \" | \", found 5"},
      {"101 | 1 | Soru? | A | B | C | D", "sanat.txt:3: expected 6 fields separated by \" | \", found 7"},
      {"101|1|Soru?|A|B|C", "sanat.txt:3: expected 6 fields separated by \" | \", found 1"},
      {"1o1 | 1 | Soru? | A | B | C", "sanat.txt:3: the id \"1o1\" is not a number from 1 to 65535"},
      {"-101 | 1 | Soru? | A | B | C", "sanat.txt:3: the id \"-101\" is not a number from 1 to 65535"},
      {"0 | 1 | Soru? | A | B | C", "sanat.txt:3: the id \"0\" is not a number from 1 to 65535"},
      {"65536 | 1 | Soru? | A | B | C", "sanat.txt:3: the id \"65536\" is not a number from 1 to 65535"},
      {"101 | 0 | Soru? | A | B | C", "sanat.txt:3: id 101: the right answer \"0\" is not 1, 2 or 3"},
      {"101 | 4 | Soru? | A | B | C", "sanat.txt:3: id 101: the right answer \"4\" is not 1, 2 or 3"},
      {"101 | B | Soru? | A | B | C", "sanat.txt:3: id 101: the right answer \"B\" is not 1, 2 or 3"},
      {"101 | 1 | Soru\xFF? | A | B | C", "sanat.txt:3: not valid UTF-8"},
  };
  for (const auto& c : cases) {
    const auto file = parseBankFile("# sanat\n100 | 1 | İyi? | A | B | C\n" + c.badLine + "\n", "sanat.txt");
    ASSERT_EQ(file.problems.size(), 1u) << c.badLine;
    EXPECT_EQ(describe(file.problems[0]), c.message) << c.badLine;
    // The good line before it is still read; the bad one is left out.
    ASSERT_EQ(file.entries.size(), 1u) << c.badLine;
    EXPECT_EQ(file.entries[0].soru.soruID, 100);
  }
}

TEST(SoruBankasiParser, ShapeProblemsNameTheId) {
  auto swap120And121 = [] {
    std::string text = wellShaped();
    const auto at120 = text.find(line(120));
    const auto at121 = text.find(line(121));
    text.replace(at121, line(121).size(), line(120));
    text.replace(at120, line(120).size(), line(121));
    return text;
  };
  struct Case {
    const char* name;
    std::string text;
    std::string problems;
  };
  const Case cases[] = {
      {"well shaped", wellShaped(), ""},
      {"one id missing", wellShaped([](int id) { return id == 130; }), "genel_kultur.txt: id 130: missing\n"},
      {"a run of ids missing, told once", wellShaped([](int id) { return id >= 530; }),
       "genel_kultur.txt: id 530: missing, and so is every id up to 536\n"},
      {"an id twice", wellShaped() + line(536), "genel_kultur.txt:111: id 536: used twice\n"},
      {"two ids swapped", swap120And121(),
       "genel_kultur.txt:23: id 120: comes after id 121; ids must rise\n"},
      {"an id between the pools", wellShaped() + line(173),
       "genel_kultur.txt:111: id 173: outside both pools (101 to 172 and 501 to 536)\n"},
      {"an id above pool B", line(537) + wellShaped(),
       "genel_kultur.txt:1: id 537: outside both pools (101 to 172 and 501 to 536)\n"},
      {"pool B before pool A", line(501) + wellShaped([](int id) { return id == 501; }),
       "genel_kultur.txt:4: id 101: comes after id 501; ids must rise\n"},
      {"nothing but comments", "# yalnız açıklama\n\n",
       "genel_kultur.txt: holds no questions; 108 expected\n"},
  };
  for (const auto& c : cases) {
    const auto file = parseBankFile(c.text, "genel_kultur.txt");
    ASSERT_TRUE(file.problems.empty()) << c.name << "\n" << describeAll(file.problems);
    EXPECT_EQ(describeAll(checkBankShape(file)), c.problems) << c.name;
  }
}

}  // namespace
}  // namespace ys::game
