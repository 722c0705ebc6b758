#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/contest/soru_jeneratoru.h"

namespace ys::game {

/// The text in lower case as Turkish writes it (I to ı, İ to i), for telling whether two texts differ
/// only in letter case. Letters outside ASCII, Latin-1 and Turkish are kept as they are.
std::string foldTurkishCase(std::string_view text);

/// When the three options are numbers (with one unit written after them all, if any) that step evenly
/// or grow by one factor, and the right answer is the one in the middle, a player can pick it from the
/// pattern alone: what is wrong, worded for the bank's writer; nothing otherwise.
std::optional<std::string> numberPatternProblem(const SoruJeneratoru& soru);

}  // namespace ys::game
