#pragma once

// The statistics as a save record of their own, on the save manager's table beside the six: save id 8,
// versioned, every count a signed 64-bit member (never below 0 once read), and the missed questions in
// one text member, newest first, "category:question:chosen:right:seconds" joined by ";".

#include <cstdint>
#include <optional>
#include <string>

#include "game/save/save_record_table.h"
#include "game/stats/player_stats.h"

namespace ys::game {

struct IstatistikKYon {
  std::int64_t karistirYarismaKY = 0;
  std::int64_t genelKulturYarismaKY = 0;
  std::int64_t populerKulturYarismaKY = 0;
  std::int64_t bilimYarismaKY = 0;
  std::int64_t sanatYarismaKY = 0;
  std::int64_t seviye1KY = 0;
  std::int64_t seviye2KY = 0;
  std::int64_t seviye3KY = 0;
  std::int64_t seviye4KY = 0;
  std::int64_t seviye5KY = 0;
  std::int64_t seviye6KY = 0;
  std::int64_t seviye7KY = 0;
  std::int64_t genelKulturDogruKY = 0;
  std::int64_t populerKulturDogruKY = 0;
  std::int64_t bilimDogruKY = 0;
  std::int64_t sanatDogruKY = 0;
  std::int64_t genelKulturYanlisKY = 0;
  std::int64_t populerKulturYanlisKY = 0;
  std::int64_t bilimYanlisKY = 0;
  std::int64_t sanatYanlisKY = 0;
  std::int64_t enBuyukOdulKY = 0;
  std::int64_t yarismaAltiniKY = 0;
  std::int64_t reklamAltiniKY = 0;
  std::int64_t enUzunSeriKY = 0;
  std::optional<std::string> yanlisSorularKY;

  static constexpr std::uint8_t saveId = 8;
  static constexpr const char* fileName = "/ISTATIST.zeq";
  static const RecordShape<IstatistikKYon>& shape();
};

/// The record of `stats`, for a write.
IstatistikKYon recordOf(const PlayerStats& stats);
/// The statistics a record holds. A file is only ever written by recordOf, so what it could not have
/// written is taken as near as it goes: a count below 0 as 0, one beyond a count's reach as its
/// largest value, and a missed question that is not a wrong answer of a category is left out.
PlayerStats statsOf(const IstatistikKYon& record);

/// Registers the statistics record, held by the statistics controller.
Status addStatsRecords(SaveRecordTable& table);

}  // namespace ys::game
