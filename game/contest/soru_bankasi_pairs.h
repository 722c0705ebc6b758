#pragma once

#include <string>
#include <vector>

#include "game/contest/soru_bankasi_lists.h"
#include "game/contest/soru_bankasi_parser.h"

namespace ys::game {

/// A list's file as read, with the list it holds.
struct ListedBankFile {
  BankList list;
  const BankFile& file;
};

/// One side of an answer pair: the row and its right answer.
struct PairedRow {
  std::string file;
  std::size_t line;
  std::uint16_t id;
  std::string answer;
};

/// Two rows, anywhere in the bank, whose right answers are each other's wrong options. A shuffled
/// contest can ask both, and then the first may give the second away (or cut it to two options).
/// Many such pairs are harmless (two years, two countries), so they are listed for a reader to judge,
/// not refused. Letter case is ignored; `first` is the row that comes first in the bank's order.
struct AnswerPair {
  PairedRow first;
  PairedRow second;
};

std::vector<AnswerPair> findAnswerPairs(const std::vector<ListedBankFile>& files);

/// "bilim.txt:55: id 151 “Wright kardeşler” and sanat.txt:5: id 101 “Lumière kardeşler”"
std::string describe(const AnswerPair& pair);

}  // namespace ys::game
