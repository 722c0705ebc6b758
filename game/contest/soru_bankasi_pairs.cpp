#include "game/contest/soru_bankasi_pairs.h"

#include <array>

#include "game/contest/soru_bankasi_option_form.h"

namespace ys::game {

namespace {

struct FoldedRow {
  const BankFile* file;
  const BankEntry* entry;
  std::string answer;                // folded
  std::array<std::string, 2> wrong;  // the two wrong options, folded
  bool offers(const std::string& text) const { return wrong[0] == text || wrong[1] == text; }
};

FoldedRow foldRow(const BankFile& file, const BankEntry& entry) {
  const auto& soru = entry.soru;
  const std::array<const std::string*, 3> options{&soru.secenekA, &soru.secenekB, &soru.secenekC};
  FoldedRow row{&file, &entry, {}, {}};
  std::size_t wrong = 0;
  for (std::size_t i = 0; i < options.size(); ++i) {
    if (i + 1 == soru.cevapID) {
      row.answer = foldTurkishCase(*options[i]);
    } else if (wrong < row.wrong.size()) {
      row.wrong[wrong++] = foldTurkishCase(*options[i]);
    }
  }
  return row;
}

PairedRow pairedRow(const FoldedRow& row) {
  const auto& soru = row.entry->soru;
  const std::array<const std::string*, 3> options{&soru.secenekA, &soru.secenekB, &soru.secenekC};
  return {row.file->name, row.entry->line, soru.soruID, *options[soru.cevapID - 1]};
}

}  // namespace

std::vector<AnswerPair> findAnswerPairs(const std::vector<ListedBankFile>& files) {
  std::vector<FoldedRow> rows;
  for (const auto& listed : files) {
    for (const auto& entry : listed.file.entries) {
      // A row without a valid right answer is a parse problem of its own and pairs with nothing.
      if (entry.soru.cevapID >= 1 && entry.soru.cevapID <= 3) rows.push_back(foldRow(listed.file, entry));
    }
  }
  std::vector<AnswerPair> pairs;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    for (std::size_t j = i + 1; j < rows.size(); ++j) {
      if (rows[j].offers(rows[i].answer) && rows[i].offers(rows[j].answer))
        pairs.push_back({pairedRow(rows[i]), pairedRow(rows[j])});
    }
  }
  return pairs;
}

std::string describe(const AnswerPair& pair) {
  auto side = [](const PairedRow& row) {
    return row.file + ":" + std::to_string(row.line) + ": id " + std::to_string(row.id) + " “" + row.answer +
           "”";
  };
  return side(pair.first) + " and " + side(pair.second);
}

}  // namespace ys::game
