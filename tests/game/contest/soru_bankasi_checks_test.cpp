#include "game/contest/soru_bankasi_checks.h"

#include <gtest/gtest.h>

#include <string>

namespace ys::game {
namespace {

std::string repeat(const std::string& piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

// The problems about one id, each as "what", one a line.
std::string problemsOf(const std::vector<BankProblem>& problems, std::uint16_t id) {
  std::string text;
  for (const auto& p : problems) {
    if (p.id == id) text += p.what + "\n";
  }
  return text;
}

TEST(SoruBankasiChecks, FindsEachFaultOfAQuestionAndOnlyThat) {
  struct Case {
    const char* name;
    std::string line;  // a question with id 102, which is no fixed row
    std::string problems;
  };
  const std::string nbsp = "\xC2\xA0";
  const Case cases[] = {
      {"a good question", "102 | 1 | NASA'nın “ilk” aracı? | -51 | 0 | Ay", ""},
      // Lengths count characters: 'ş' takes two bytes, so byte counts would reject these.
      {"the longest question", "102 | 1 | " + repeat("ş", 100) + "? | A | B | C", ""},
      {"the longest option", "102 | 1 | Soru? | " + repeat("ğ", 21) + " | B | C", ""},
      {"a question too long", "102 | 1 | " + repeat("ş", 101) + "? | A | B | C",
       "question is 102 characters long; at most 101 fit\n"},
      {"an option too long", "102 | 1 | Soru? | A | B | " + repeat("ğ", 22),
       "option C is 22 characters long; at most 21 fit\n"},
      {"an empty option", "102 | 1 | Soru? | A |  | C", "option B is empty\n"},
      {"a straight quote", "102 | 1 | \"Dağ\" nedir? | A | B | C",
       "question has a straight \" quote; use “ and ”\n"},
      {"a quote never closed", "102 | 1 | Soru? | “Keman | B | C", "option A leaves a “ without its ”\n"},
      {"a quote never opened", "102 | 1 | Soru? | A | Keman” | C",
       "option B closes a ” that was never opened\n"},
      {"quotes nested", "102 | 1 | “a “b” c” nedir? | A | B | C",
       "question opens a “ before the one before it is closed\n"},
      {"a leading space", "102 | 1 |  Soru? | A | B | C", "question starts with a space\n"},
      {"a trailing space", "102 | 1 | Soru? | A | B  | C", "option B ends with a space\n"},
      {"a trailing no-break space", "102 | 1 | Soru? | A | B | C" + nbsp, "option C ends with a space\n"},
      {"two options the same", "102 | 1 | Soru? | Keman | Piyano | Keman", "options A and C are the same\n"},
      {"all options the same", "102 | 1 | Soru? | X | X | X",
       "options A and B are the same\noptions A and C are the same\noptions B and C are the same\n"},
      // Letter case folds the Turkish way: I is the capital of ı, İ that of i.
      {"options apart only in case", "102 | 1 | Soru? | Keman | KEMAN | C",
       "options A and B differ only in letter case\n"},
      {"dotless I folds to ı", "102 | 1 | Soru? | Irmak | ırmak | C",
       "options A and B differ only in letter case\n"},
      {"dotted İ folds to i", "102 | 1 | Soru? | A | İzmir | izmir",
       "options B and C differ only in letter case\n"},
      {"I and i are two letters", "102 | 1 | Soru? | Irmak | irmak | C", ""},
      {"accented capitals fold", "102 | 1 | Soru? | ÉCOLE | école | C",
       "options A and B differ only in letter case\n"},
  };
  for (const auto& c : cases) {
    const auto file = parseBankFile(c.line, "genel_kultur.txt");
    ASSERT_TRUE(file.problems.empty()) << c.name;
    EXPECT_EQ(problemsOf(checkBankContent(file, BankList::GenelKultur), 102), c.problems) << c.name;
  }
}

TEST(SoruBankasiChecks, NumbersWhosePatternPointsAtTheAnswerAreProblems) {
  const std::string evenly = "the options are evenly spaced numbers with the right answer in the middle\n";
  const std::string factor = "the options grow by one factor with the right answer in the middle\n";
  struct Case {
    const char* options;  // "A | B | C"
    int answer;
    std::string problems;
  };
  const Case cases[] = {
      {"1,54 | 2,54 | 3,54", 2, evenly},
      {"-373 | -273 | -173", 2, evenly},
      {"1.000 | 1.500 | 2.000", 2, evenly},  // '.' groups thousands
      {"3 | 1 | 2", 3, evenly},              // the middle value, wherever it is written
      {"0,1 gram | 0,2 gram | 0,3 gram", 2, evenly},
      {"13. kat | 14. kat | 15. kat", 2, evenly},
      {"100 | 1.000 | 10.000", 2, factor},
      {"4 | 8 | 16", 2, factor},
      {"2 | 3 | 4", 3, ""},  // the answer at an end: the pattern points nowhere
      {"104 | 106 | 112", 2, ""},
      {"1,618 | 1,732 | 2,236", 1, ""},
      {"8 saniye | 8 dakika | 8 saat", 2, ""},  // units differ
      {"0,1 gram | 0,2 kilo | 0,3 gram", 2, ""},
      {"0 | 1 | Tanımsız", 2, ""},
      {"1896 Atina | 1908 Londra | 1920 Anvers", 2, ""},
  };
  for (const auto& c : cases) {
    const auto file =
        parseBankFile("102 | " + std::to_string(c.answer) + " | Kaç? | " + c.options, "bilim.txt");
    ASSERT_TRUE(file.problems.empty()) << c.options;
    EXPECT_EQ(problemsOf(checkBankContent(file, BankList::Bilim), 102), c.problems) << c.options;
  }
}

TEST(SoruBankasiChecks, AQuestionAskedTwiceIsToldAtItsSecondId) {
  const auto file = parseBankFile(
      "102 | 1 | Aynı soru? | A | B | C\n"
      "103 | 2 | Başka soru? | A | B | C\n"
      "104 | 3 | Aynı soru? | C | A | B\n",
      "bilim.txt");
  const auto problems = checkBankContent(file, BankList::Bilim);
  EXPECT_EQ(problemsOf(problems, 102), "");
  EXPECT_EQ(problemsOf(problems, 104), "asks the same question as id 102\n");
}

TEST(SoruBankasiChecks, FixedRowsMustMatchWordForWordInTheirOwnList) {
  const std::string genelKultur101 =
      "101 | 2 | “Dağ gibi” ifadesi hangi anlama gelmez? | Çok büyük | Çok minik | Çok iri";
  const std::string changed =
      "101 | 3 | “Dağ gibi” ifadesi hangi anlama gelmez? | Çok büyük | Çok küçük | Çok iri";

  EXPECT_EQ(problemsOf(checkBankContent(parseBankFile(genelKultur101, "g"), BankList::GenelKultur), 101), "");
  EXPECT_EQ(problemsOf(checkBankContent(parseBankFile(changed, "g"), BankList::GenelKultur), 101),
            "a fixed row, but its right answer is 3; it must be 2\n"
            "a fixed row, but its option B is \"Çok küçük\"; it must be \"Çok minik\"\n");
  // Id 101 of another list is a row of that list, not this one.
  EXPECT_NE(problemsOf(checkBankContent(parseBankFile(genelKultur101, "b"), BankList::Bilim), 101), "");
}

TEST(SoruBankasiChecks, TheMixOfRightAnswersIsCountedPerPool) {
  std::string text;
  for (int id = 101; id <= 172; ++id)
    text += std::to_string(id) + " | " + (id <= 131 ? "1" : "2") + " | S" + std::to_string(id) +
            "? | A | B | C\n";
  text += "501 | 3 | Son? | A | B | C\n";
  const auto problems = checkBankContent(parseBankFile(text, "sanat.txt"), BankList::Sanat);
  std::string mix;
  for (const auto& p : problems) {
    if (!p.id) mix += describe(p) + "\n";
  }
  EXPECT_EQ(mix,
            "sanat.txt: pool A: the right answer is A/B/C 31/41/0 times; 28/20/24 expected\n"
            "sanat.txt: pool B: the right answer is A/B/C 0/0/1 times; 11/11/14 expected\n");
}

}  // namespace
}  // namespace ys::game
