#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace ys::game::test {

// A stored vector with its library name (70 bytes, from byte 0x16) replaced by `name`: what the
// game's writer must produce for the same values, since only the library name is ours to choose.
inline std::vector<std::uint8_t> withLibraryName(const std::vector<std::uint8_t>& vector,
                                                 std::string_view name) {
  constexpr std::size_t kNameAt = 0x16;
  constexpr std::size_t kStoredNameLength = 70;
  std::vector<std::uint8_t> out(vector.begin(), vector.begin() + kNameAt);
  out.push_back(static_cast<std::uint8_t>(name.size()));  // every name used here is below 128 bytes
  out.insert(out.end(), name.begin(), name.end());
  out.insert(out.end(), vector.begin() + kNameAt + 1 + kStoredNameLength, vector.end());
  return out;
}

}  // namespace ys::game::test
