#include "tests/platform/nrbf/test_streams.h"

namespace ys::nrbf::test {

StreamBytes& StreamBytes::u8(std::uint8_t value) {
  bytes_.push_back(value);
  return *this;
}

StreamBytes& StreamBytes::i32(std::int32_t value) {
  const auto bits = static_cast<std::uint32_t>(value);
  for (int i = 0; i < 4; ++i) bytes_.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
  return *this;
}

StreamBytes& StreamBytes::raw(std::initializer_list<std::uint8_t> bytes) {
  bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
  return *this;
}

StreamBytes& StreamBytes::lps(std::string_view text) {
  auto length = static_cast<std::uint32_t>(text.size());
  while (length >= 0x80) {
    bytes_.push_back(static_cast<std::uint8_t>(length | 0x80));
    length >>= 7;
  }
  bytes_.push_back(static_cast<std::uint8_t>(length));
  bytes_.insert(bytes_.end(), text.begin(), text.end());
  return *this;
}

StreamBytes& StreamBytes::header(std::int32_t rootId) {
  return u8(0).i32(rootId).i32(-1).i32(1).i32(0);
}

StreamBytes& StreamBytes::library(std::int32_t id, std::string_view name) {
  return u8(12).i32(id).lps(name);
}

StreamBytes& StreamBytes::primitiveClass(std::int32_t id, std::string_view name,
                                         const std::vector<std::pair<std::string, std::uint8_t>>& members,
                                         std::int32_t libraryId) {
  u8(5).i32(id).lps(name).i32(static_cast<std::int32_t>(members.size()));
  for (const auto& member : members) lps(member.first);
  for (std::size_t i = 0; i < members.size(); ++i) u8(0);
  for (const auto& member : members) u8(member.second);
  return i32(libraryId);
}

StreamBytes& StreamBytes::recordClass(std::int32_t id, std::string_view name,
                                      const std::vector<std::string>& members, std::uint8_t binaryType,
                                      std::int32_t libraryId) {
  u8(5).i32(id).lps(name).i32(static_cast<std::int32_t>(members.size()));
  for (const auto& member : members) lps(member);
  for (std::size_t i = 0; i < members.size(); ++i) u8(binaryType);
  return i32(libraryId);
}

StreamBytes& StreamBytes::string(std::int32_t id, std::string_view text) {
  return u8(6).i32(id).lps(text);
}

StreamBytes& StreamBytes::reference(std::int32_t id) {
  return u8(9).i32(id);
}

StreamBytes& StreamBytes::null() {
  return u8(10);
}

StreamBytes& StreamBytes::end() {
  return u8(11);
}

}  // namespace ys::nrbf::test
