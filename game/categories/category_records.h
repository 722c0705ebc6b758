#pragma once

#include "game/save/save_record_table.h"

namespace ys::game {

/// Registers the category controller's two records: the play counters (save id 2) and the unlock
/// flags of the categories that are bought (save id 4).
Status addCategoryRecords(SaveRecordTable& table);

}  // namespace ys::game
