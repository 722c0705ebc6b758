#pragma once

// The statistics in their file: a four-byte mark, a version, then the counts little-endian. A reader
// takes every version written so far; one it cannot take (damaged, cut short, from a later game) is
// an error that says where, and the caller keeps that file aside.

#include <cstdint>
#include <span>
#include <vector>

#include "game/stats/player_stats.h"
#include "platform/base/result.h"

namespace ys::game {

inline constexpr const char* kStatsFileName = "/Istatistikler.ysi";
inline constexpr std::uint16_t kStatsFormatVersion = 1;

/// The bytes of `stats` in the current version.
std::vector<std::uint8_t> encodeStats(const PlayerStats& stats);
/// The statistics in `bytes`, or why they hold none.
Result<PlayerStats> decodeStats(std::span<const std::uint8_t> bytes);

}  // namespace ys::game
