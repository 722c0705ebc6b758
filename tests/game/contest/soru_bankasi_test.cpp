#include "game/contest/soru_bankasi.h"

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <sstream>
#include <string>

#include "game/contest/soru_bankasi_checks.h"
#include "game/contest/soru_bankasi_text.h"

namespace ys::game {
namespace {

struct NamedList {
  BankList list;
  const std::vector<SoruJeneratoru>& sorular;
};

const SCSorular& bank() {
  static const SCSorular sorular;
  return sorular;
}

std::array<NamedList, 4> listsOf(const SCSorular& s) {
  return {{{BankList::GenelKultur, s.genelKulturSorulari},
           {BankList::PopulerKultur, s.populerKulturSorulari},
           {BankList::Bilim, s.bilimSorulari},
           {BankList::Sanat, s.sanatSorulari}}};
}

std::string nameOf(BankList list) {
  return std::string(bankListInfo(list).listName);
}

// The contest's own way to find a question: walk the list and take the record with the id.
const SoruJeneratoru* find(const std::vector<SoruJeneratoru>& sorular, int id) {
  for (const auto& soru : sorular) {
    if (soru.soruID == id) return &soru;
  }
  return nullptr;
}

TEST(SoruBankasi, EveryListHoldsTheBlankRecordThenBothPoolsInOrder) {
  for (const auto& [list, sorular] : listsOf(bank())) {
    const auto name = nameOf(list);
    if (sorular.size() != 109u) {
      ADD_FAILURE() << name << " holds " << sorular.size() << " entries, 109 expected";
      continue;
    }
    const auto& blank = sorular[0];
    EXPECT_EQ(blank.soruID, 0) << name;
    EXPECT_EQ(blank.cevapID, 0) << name;
    EXPECT_TRUE(blank.soruMetni.empty() && blank.secenekA.empty() && blank.secenekB.empty() &&
                blank.secenekC.empty())
        << name;
    for (std::size_t i = 1; i < sorular.size(); ++i) {
      const int expected = i <= 72 ? 100 + static_cast<int>(i) : 500 + static_cast<int>(i) - 72;
      EXPECT_EQ(sorular[i].soruID, expected) << name << "[" << i << "]";
      EXPECT_TRUE(sorular[i].cevapID >= 1 && sorular[i].cevapID <= 3)
          << name << ": id " << sorular[i].soruID << ": right answer " << int(sorular[i].cevapID);
    }
  }
}

TEST(SoruBankasi, LooksUpTheBlankRecordButNothingOutsideThePools) {
  for (const auto& [list, sorular] : listsOf(bank())) {
    EXPECT_EQ(find(sorular, 0), &sorular[0]) << nameOf(list);
    for (const int id : {100, 173, 500, 537, 65535}) {
      EXPECT_EQ(find(sorular, id), nullptr) << nameOf(list) << ": id " << id;
    }
  }
}

TEST(SoruBankasi, AnIdNamesAnotherQuestionInEachList) {
  const auto lists = listsOf(bank());
  for (const auto& l : lists) ASSERT_EQ(l.sorular.size(), 109u) << nameOf(l.list);
  for (std::size_t i = 1; i < lists[0].sorular.size(); ++i) {
    for (std::size_t a = 0; a < lists.size(); ++a) {
      for (std::size_t b = a + 1; b < lists.size(); ++b) {
        const auto& left = lists[a].sorular[i];
        const auto& right = lists[b].sorular[i];
        EXPECT_NE(left.soruMetni, right.soruMetni)
            << "id " << left.soruID << " asks the same in " << nameOf(lists[a].list) << " and "
            << nameOf(lists[b].list);
      }
    }
  }
}

TEST(SoruBankasi, KeepsTextsAsWritten) {
  // Rows with typographic quotes, an apostrophe and bare numbers: what the embedding is most likely to
  // mangle.
  const auto* bilim150 = find(bank().bilimSorulari, 150);
  ASSERT_NE(bilim150, nullptr);
  EXPECT_EQ(bilim150->cevapID, 3);
  EXPECT_EQ(bilim150->secenekA, "-51");
  EXPECT_EQ(bilim150->secenekC, "0");
  const auto* bilim501 = find(bank().bilimSorulari, 501);
  ASSERT_NE(bilim501, nullptr);
  EXPECT_EQ(bilim501->soruMetni, "NASA'nın genel merkezi nerededir?");
  const auto* populer536 = find(bank().populerKulturSorulari, 536);
  ASSERT_NE(populer536, nullptr);
  EXPECT_EQ(populer536->soruMetni,
            "“Vişi”, “peyzan”, “batonet”, “jülyen” ve “jardin” hangisine verilen adlardır?");
  EXPECT_EQ(populer536->secenekA, "Doğrama şekilleri");
}

// The same checks that yedisoru-sorular runs: the fixed rows, the mix of right answers, the lengths,
// no question twice, quotes and spaces.
TEST(SoruBankasi, EmbeddedBankPassesEveryCheck) {
  for (const auto& info : kBankLists) {
    const auto file = parseBankFile(embeddedBankText(info.list), std::string(info.fileName));
    std::string problems;
    for (const auto& p : checkBankFile(file, info.list)) problems += describe(p) + "\n";
    EXPECT_EQ(problems, "") << info.listName;
  }
}

// The build embeds the files when it configures; a stale or mangled copy would ship a bank nobody checked.
TEST(SoruBankasi, EmbeddedTextIsTheSourceFile) {
  for (const auto& info : kBankLists) {
    std::ifstream in(std::string(YEDISORU_SOURCE_DIR) + "/assets/sorular/" + std::string(info.fileName),
                     std::ios::binary);
    ASSERT_TRUE(in) << info.fileName;
    std::ostringstream text;
    text << in.rdbuf();
    EXPECT_TRUE(text.str() == embeddedBankText(info.list))
        << info.fileName << " differs from the embedded copy";
  }
}

}  // namespace
}  // namespace ys::game
