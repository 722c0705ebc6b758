#include "game/contest/untimed_play_record.h"

#include "game/contest/untimed_play.h"

namespace ys::game {

Status addUntimedPlayRecords(SaveRecordTable& table) {
  // First launch: the countdown runs, as it always has.
  return table.add(RecordBinding<SuresizOyunKYon, UntimedPlay>{
      .firstLaunch = {},
      .fill = [](SuresizOyunKYon& record,
                 const UntimedPlay& setting) { record.suresizOyunKY = setting.untimed(); },
      .copy = [](const SuresizOyunKYon& record,
                 UntimedPlay& setting) { setting.restore(record.suresizOyunKY); },
  });
}

}  // namespace ys::game
