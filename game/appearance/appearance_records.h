#pragma once

#include "game/save/save_record_table.h"

namespace ys::game {

/// Registers the appearance controller's three records: the selected looks (save id 3), the sound
/// switches (save id 5) and the owned shop items (save id 6).
Status addAppearanceRecords(SaveRecordTable& table);

}  // namespace ys::game
