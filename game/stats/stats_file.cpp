/*
 * Turns the player's statistics into a flat run of bytes and back. The values carry no tags, so
 * the decoder must read them in the order and widths the encoder wrote; the one length in the data
 * is the count of missed questions. Decoding is all or nothing: a wrong mark, an unknown version,
 * a short or overlong file or an impossible entry gives an error with a byte position, never
 * partly filled statistics.
 */
#include "game/stats/stats_file.h"

#include <cstring>
#include <string>

namespace ys::game {

namespace {

constexpr char kMark[4] = {'Y', 'S', 'I', 'S'};

class ByteWriter {
 public:
  // Writes as many bytes as T has, lowest first: the 16-bit version 1 becomes 01 00. T comes from
  // the argument, so changing a field's type in PlayerStats changes the format.
  template <class T>
  void put(T value) {
    auto bits = static_cast<std::uint64_t>(value);
    for (std::size_t i = 0; i < sizeof(T); ++i, bits >>= 8) bytes.push_back(static_cast<std::uint8_t>(bits));
  }
  template <class T, std::size_t N>
  void putAll(const std::array<T, N>& values) {
    for (const T v : values) put(v);
  }
  std::vector<std::uint8_t> bytes;
};

// Reads fixed-size little-endian values; the first read past the end sets `failed` and every later
// one gives 0, so a cut file is found once, at the end of a decode.
class ByteReader {
 public:
  explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
  template <class T>
  T get() {
    if (bytes_.size() - offset_ < sizeof(T)) {
      failed_ = true;
      // Moving to the end makes later, smaller reads fail too. With 3 bytes left, a failed 8-byte
      // read would otherwise let a 1-byte read succeed on misplaced data.
      offset_ = bytes_.size();
      return T{};
    }
    std::uint64_t bits = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i) bits |= std::uint64_t{bytes_[offset_ + i]} << (8 * i);
    offset_ += sizeof(T);
    return static_cast<T>(bits);
  }
  template <class T, std::size_t N>
  void getAll(std::array<T, N>& values) {
    for (T& v : values) v = get<T>();
  }
  bool failed() const { return failed_; }
  std::size_t offset() const { return offset_; }
  std::size_t left() const { return bytes_.size() - offset_; }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t offset_ = 0;
  bool failed_ = false;
};

// Offsets count from the start of the file. The reader starts after the mark, so callers add the
// mark's 4 bytes to its offset.
Error errorAt(std::size_t offset, const std::string& what) {
  return Error{"statistics, byte " + std::to_string(offset) + ": " + what};
}

bool validOption(std::uint8_t option) {
  return option >= 1 && option <= 3;
}

}  // namespace

std::vector<std::uint8_t> encodeStats(const PlayerStats& stats) {
  ByteWriter out;
  for (const char c : kMark) out.put(static_cast<std::uint8_t>(c));
  out.put(kStatsFormatVersion);
  out.putAll(stats.contestsByMode);
  out.putAll(stats.contestsByLevelReached);
  out.putAll(stats.rightByCategory);
  out.putAll(stats.wrongByCategory);
  out.put(stats.largestPrize);
  out.put(stats.goldFromContests);
  out.put(stats.goldFromAdverts);
  out.put(stats.longestRightRun);
  // The count has one byte, so the list must not exceed 255 entries.
  out.put(static_cast<std::uint8_t>(stats.missed.size()));
  for (const MissedQuestion& q : stats.missed) {
    out.put(q.category);
    out.put(q.questionId);
    out.put(q.chosen);
    out.put(q.right);
    out.put(q.answeredAt);
  }
  // The bytes are a member of a local, which a plain return would copy.
  return std::move(out.bytes);
}

Result<PlayerStats> decodeStats(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < sizeof kMark || std::memcmp(bytes.data(), kMark, sizeof kMark) != 0)
    return errorAt(0, "not a statistics file");
  ByteReader in(bytes.subspan(sizeof kMark));
  const auto version = in.get<std::uint16_t>();
  if (in.failed()) return errorAt(sizeof kMark, "cut short before its version");
  if (version == 0 || version > kStatsFormatVersion)
    return errorAt(sizeof kMark, "version " + std::to_string(version) + " is not one this game reads");

  PlayerStats stats;
  in.getAll(stats.contestsByMode);
  in.getAll(stats.contestsByLevelReached);
  in.getAll(stats.rightByCategory);
  in.getAll(stats.wrongByCategory);
  stats.largestPrize = in.get<std::uint32_t>();
  stats.goldFromContests = in.get<std::uint64_t>();
  stats.goldFromAdverts = in.get<std::uint64_t>();
  stats.longestRightRun = in.get<std::uint32_t>();
  // A file cut before this byte gives 0 here, skips the loop and is reported as cut short below.
  const auto missedCount = in.get<std::uint8_t>();
  if (missedCount > kMissedKept)
    return errorAt(
        sizeof kMark + in.offset() - 1,
        std::to_string(missedCount) + " missed questions, more than " + std::to_string(kMissedKept));
  for (std::uint8_t i = 0; i < missedCount && !in.failed(); ++i) {
    const std::size_t at = sizeof kMark + in.offset();
    MissedQuestion q;
    q.category = in.get<std::uint8_t>();
    q.questionId = in.get<std::uint16_t>();
    q.chosen = in.get<std::uint8_t>();
    q.right = in.get<std::uint8_t>();
    q.answeredAt = in.get<std::int64_t>();
    // Tested before the ranges, so a cut entry is not reported as a bad one because of its zeros.
    if (in.failed()) break;
    // The missed page uses category less one as an index and turns options 1 to 3 into A to C, so
    // other values must not get through.
    if (q.category < 1 || q.category > kQuestionCategories || !validOption(q.chosen) ||
        !validOption(q.right) || q.chosen == q.right)
      return errorAt(at, "missed question " + std::to_string(i + 1) + " is not a wrong answer of a category");
    stats.missed.push_back(q);
  }
  if (in.failed()) return errorAt(bytes.size(), "cut short");
  if (in.left() != 0)
    return errorAt(sizeof kMark + in.offset(), std::to_string(in.left()) + " bytes too many");
  return stats;
}

}  // namespace ys::game
