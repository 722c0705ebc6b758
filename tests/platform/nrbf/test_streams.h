#pragma once

// Helpers for the nrbf tests: the stored vectors, and a small builder of hand-made streams.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tests/support/nrbf_vectors.h"

namespace ys::nrbf::test {

// The bytes of tests/data/nrbf/NAME.hex (NAME may hold a sub-folder).
inline std::vector<std::uint8_t> vector(const std::string& name) {
  return ys::test::nrbfVector(name);
}

// Builds a stream record by record, in the format's byte order.
class StreamBytes {
 public:
  StreamBytes& u8(std::uint8_t value);
  StreamBytes& i32(std::int32_t value);
  StreamBytes& raw(std::initializer_list<std::uint8_t> bytes);
  StreamBytes& lps(std::string_view text);

  StreamBytes& header(std::int32_t rootId = 1);
  StreamBytes& library(std::int32_t id = 2, std::string_view name = "Lib");
  // ClassWithMembersAndTypes whose members are all Primitive, each with its PrimitiveType byte.
  StreamBytes& primitiveClass(std::int32_t id, std::string_view name,
                              const std::vector<std::pair<std::string, std::uint8_t>>& members,
                              std::int32_t libraryId = 2);
  // ClassWithMembersAndTypes whose members all have the one binary type `binaryType` with no extra info
  // (String, Object, ObjectArray, StringArray).
  StreamBytes& recordClass(std::int32_t id, std::string_view name, const std::vector<std::string>& members,
                           std::uint8_t binaryType, std::int32_t libraryId = 2);
  StreamBytes& string(std::int32_t id, std::string_view text);
  StreamBytes& reference(std::int32_t id);
  StreamBytes& null();
  StreamBytes& end();

  const std::vector<std::uint8_t>& bytes() const { return bytes_; }

 private:
  std::vector<std::uint8_t> bytes_;
};

}  // namespace ys::nrbf::test
