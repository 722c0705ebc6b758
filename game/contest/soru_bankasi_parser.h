#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/contest/soru_jeneratoru.h"

namespace ys::game {

/// Something wrong with a bank file, worded so that whoever writes the questions can find and mend it.
struct BankProblem {
  std::string file;                 // the file or list it was found in
  std::size_t line = 0;             // 1-based; 0 when it concerns no single line
  std::optional<std::uint16_t> id;  // the question it concerns, when there is one
  std::string what;
};

/// "bilim.txt:42: id 142: what", leaving out the line or the id when there is none.
std::string describe(const BankProblem& problem);

/// A question and the line of the file it came from.
struct BankEntry {
  SoruJeneratoru soru;
  std::size_t line;
};

struct BankFile {
  std::string name;
  std::vector<BankEntry> entries;     // the lines that could be read, in file order
  std::vector<BankProblem> problems;  // the lines that could not
};

/// Reads the bank format: one question a line, `id | right | question | A | B | C`, fields separated
/// by " | ", right = 1, 2 or 3; blank lines and lines starting with '#' are skipped. The texts are kept
/// exactly as written (a stray space is for the checks to report, not for the reader to hide).
BankFile parseBankFile(std::string_view text, std::string name);

/// Whether the questions have the shape the contest relies on: ids 101 to 172 then 501 to 536, each
/// once, strictly ascending, so that every id the contest can draw has exactly one record.
std::vector<BankProblem> checkBankShape(const BankFile& file);

}  // namespace ys::game
