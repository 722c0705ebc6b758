#pragma once

#include "game/save/save_record_table.h"

namespace ys::game {

/// Registers the wallet's record (save id 1: gold and diamonds).
Status addWalletRecords(SaveRecordTable& table);

}  // namespace ys::game
