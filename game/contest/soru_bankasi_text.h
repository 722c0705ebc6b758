#pragma once

#include <string_view>

#include "game/contest/soru_bankasi_lists.h"

namespace ys::game {

/// The text of a list's bank file as it was when the game was built (embed_bank.cmake writes the
/// definition), so the running game never depends on a file that a player could lose or edit.
std::string_view embeddedBankText(BankList list);

}  // namespace ys::game
