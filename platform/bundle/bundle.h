#pragma once

// A whole game's files in one small, checked piece of bytes that can travel as a file, as text in a
// link and in a QR code. It knows files, not the game: the caller names the members it accepts.
//
// Layout (integers little-endian):
//   "YSTA"  magic
//   u8      format version (1); it stays at this offset in every later version
//   u32     length of the whole bundle, checksum included
//   u32     length of the unpacked members
//   ...     the members, raw DEFLATE: each a u8 name length, the name, a u32 size, the bytes
//   u32     CRC-32 of everything before it

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/base/result.h"

namespace ys::bundle {

inline constexpr std::uint8_t kFormatVersion = 1;
// Far above a played game (a few KiB unpacked, well under one packed) and small enough that reading
// one never costs a device anything.
inline constexpr std::size_t kMaxBundleBytes = std::size_t{64} << 10;
inline constexpr std::size_t kMaxUnpackedBytes = std::size_t{1} << 20;

/// One file of a game, by its name in the data folder (no folder part).
struct Member {
  std::string name;
  std::vector<std::uint8_t> bytes;
  bool operator==(const Member&) const = default;
};

/// The members in the order the caller lists them.
using Members = std::vector<Member>;

/// The bundle's bytes for `members`, which the caller keeps to names it accepts. The same members always
/// give the same bytes.
std::vector<std::uint8_t> pack(const Members& members);

/// The members of `bytes`, or why they are refused (in Turkish, for the player): empty, cut short,
/// damaged, not a bundle of this game, of a newer version, too large, without members, or holding a
/// member whose name is not among `acceptedNames`.
Result<Members> unpack(std::span<const std::uint8_t> bytes, std::span<const std::string> acceptedNames);

/// The bundle as URL-safe text (base64url without padding), fit for the part of a link after '#'.
std::string toText(std::span<const std::uint8_t> bytes);

/// The bytes of a code in the text form; a whole link is taken from its '#' on, and blanks and line
/// breaks that copying may add are skipped.
Result<std::vector<std::uint8_t>> fromText(std::string_view text);

/// A bundle file's bytes, refusing a folder, something that is no regular file or one over the limit
/// before reading it, each with a message for the player.
Result<std::vector<std::uint8_t>> readBundleFile(const std::string& path);

}  // namespace ys::bundle
