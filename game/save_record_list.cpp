// The game's save records, gathered from the subsystems that own them. A subsystem with a record of
// its own adds its registration here, once.

#include <cstdio>
#include <exception>

#include "game/appearance/appearance_records.h"
#include "game/categories/category_records.h"
#include "game/contest/untimed_play_record.h"
#include "game/save/save_record_table.h"
#include "game/stats/stats_record.h"
#include "game/wallet/wallet_record.h"

namespace ys::game {

namespace {

SaveRecordTable gatherRecords() {
  SaveRecordTable table;
  for (Status added : {addWalletRecords(table), addCategoryRecords(table), addAppearanceRecords(table),
                       addUntimedPlayRecords(table), addStatsRecords(table)}) {
    // Two records on one id or one file would overwrite each other's saves: no build may ship so.
    if (!added) {
      std::fprintf(stderr, "yedisoru: %s\n", added.error().message.c_str());
      std::terminate();
    }
  }
  return table;
}

}  // namespace

const SaveRecordTable& saveRecords() {
  static const SaveRecordTable table = gatherRecords();
  return table;
}

}  // namespace ys::game
