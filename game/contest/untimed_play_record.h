#pragma once

#include <cstdint>

#include "game/save/record_shape.h"
#include "game/save/save_record_table.h"

namespace ys::game {

/// The untimed-play setting, in a save file of its own beside the six. The class and member names
/// are persisted names.
struct SuresizOyunKYon {
  bool suresizOyunKY = false;

  static constexpr std::uint8_t saveId = 7;
  static constexpr const char* fileName = "/SURESIZ1.zeq";
  static const RecordShape<SuresizOyunKYon>& shape() {
    using R = SuresizOyunKYon;
    static const RecordShape<R> recordShape{"SuresizOyunKYon",
                                            {member<&R::suresizOyunKY>("suresizOyunKY")},
                                            /*version=*/1};
    return recordShape;
  }
};

/// Registers the untimed-play record (save id 7), owned by UntimedPlay.
Status addUntimedPlayRecords(SaveRecordTable& table);

}  // namespace ys::game
