#pragma once

#include <vector>

#include "game/contest/soru_bankasi_lists.h"
#include "game/contest/soru_bankasi_parser.h"

namespace ys::game {

// What fits on the quiz screen: the question box and the option bars are laid out for these lengths,
// counted in characters (code points), not bytes.
inline constexpr std::size_t kLongestQuestion = 101;
inline constexpr std::size_t kLongestOption = 21;

/// The rules of a list's content that a program can check: how often each option is the right one in
/// each pool, the lengths above, no question asked twice, no two options equal (letter case aside), no
/// numbers whose pattern points at the answer, typographic double quotes in pairs, no space at either
/// end of a text, and the fixed rows that every build must carry.
std::vector<BankProblem> checkBankContent(const BankFile& file, BankList list);

/// Everything the build's bank must hold: the shape and the content rules.
std::vector<BankProblem> checkBankFile(const BankFile& file, BankList list);

}  // namespace ys::game
