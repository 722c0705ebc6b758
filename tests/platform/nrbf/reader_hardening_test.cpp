// Malformed and hostile streams: each is refused with a message naming what is wrong and where,
// and none makes the reader allocate out of proportion to its input.
#include <gtest/gtest.h>

#include <atomic>
#include <cctype>
#include <cstdlib>
#include <new>

#include "platform/nrbf/reader.h"
#include "tests/platform/nrbf/test_streams.h"

// The largest single allocation since the last reset, to hold the reader to the size of its input.
namespace {
std::atomic<std::size_t> largestAllocation{0};
}

#if defined(__GNUC__) && !defined(__clang__)
// The replacement pairs malloc with free on purpose; GCC cannot see that the pair is matched.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

void* operator new(std::size_t size) {
  std::size_t seen = largestAllocation.load();
  while (size > seen && !largestAllocation.compare_exchange_weak(seen, size)) {
  }
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}

namespace ys::nrbf {
namespace {

using test::StreamBytes;

constexpr std::uint8_t kString = 1;
constexpr std::uint8_t kObject = 2;
constexpr std::uint8_t kInt32 = 8;
constexpr std::uint8_t kBoolean = 1;
constexpr std::uint8_t kChar = 3;
constexpr std::uint8_t kDecimal = 5;

StreamBytes saveLike() {
  return StreamBytes().header().library();
}

// A chain of `depth` objects, each written inside the one before as its only (Object) member.
StreamBytes nested(int depth) {
  StreamBytes bytes = saveLike();
  for (int i = 1; i <= depth; ++i) bytes.recordClass(i == 1 ? 1 : 100 + i, "Node", {"next"}, kObject);
  bytes.null();
  return bytes.end();
}

struct Malformed {
  const char* what;
  std::vector<std::uint8_t> bytes;
  const char* fragment;  // part of the message that must be there
};

std::vector<Malformed> malformedStreams() {
  const std::vector<std::pair<std::string, std::uint8_t>> oneInt = {{"a", kInt32}};
  return {
      {"no header", StreamBytes().library().end().bytes(),
       "at byte 0 (0x0): the stream does not open with a header"},
      {"version 2.0", StreamBytes().u8(0).i32(1).i32(-1).i32(2).i32(0).end().bytes(),
       "at byte 9 (0x9): the format version is 2.0, not 1.0"},
      {"second header", saveLike().header().bytes(), "at byte 26 (0x1a): a second header record"},
      {"no MessageEnd", saveLike().primitiveClass(1, "C", oneInt).i32(5).bytes(), "no MessageEnd"},
      {"unknown record", saveLike().u8(0x63).bytes(), "at byte 26 (0x1a): unknown record type 0x63"},
      {"ObjectNull outside members", saveLike().null().bytes(), "outside the members of any object"},
      {"array record", saveLike().u8(15).i32(1).i32(0).u8(8).end().bytes(),
       "at byte 26 (0x1a): unsupported record ArraySinglePrimitive (0x0f)"},
      {"null run in a class member",
       saveLike().recordClass(1, "C", {"a"}, kObject).u8(13).u8(1).end().bytes(),
       "unsupported record ObjectNullMultiple256"},

      {"id 0", StreamBytes().header(0).library().primitiveClass(0, "C", oneInt).i32(1).end().bytes(),
       "id 0 is not a valid id"},
      {"object id used twice",
       saveLike().recordClass(1, "C", {"a", "b"}, kString).string(3, "x").string(3, "y").end().bytes(),
       "id 3 is used twice (first by the record at byte"},
      {"library and object share an id", saveLike().primitiveClass(2, "C", oneInt).i32(1).end().bytes(),
       "at byte 26 (0x1a): id 2 is used twice"},
      {"unknown library id", saveLike().primitiveClass(1, "C", oneInt, 7).i32(1).end().bytes(),
       "library id 7 names no earlier BinaryLibrary record"},
      {"ClassWithId before any class", saveLike().u8(1).i32(1).i32(5).end().bytes(),
       "ClassWithId refers to class metadata 5"},
      {"header names no object",
       StreamBytes().header(9).library().primitiveClass(1, "C", oneInt).i32(1).end().bytes(),
       "root object 9, which the stream does not hold"},
      {"root is a string", StreamBytes().header(3).string(3, "x").end().bytes(), "is not a class object"},

      {"reference to no object", saveLike().recordClass(1, "C", {"s"}, kString).reference(9).end().bytes(),
       "member 's' of object 1 refers to object 9, which is not in the stream"},
      {"reference to a library", saveLike().recordClass(1, "C", {"o"}, kObject).reference(2).end().bytes(),
       "refers to object 2, which is not in the stream"},
      {"String member refers to a class object",
       saveLike()
           .recordClass(1, "C", {"s"}, kString)
           .reference(5)
           .primitiveClass(5, "P", oneInt)
           .i32(0)
           .end()
           .bytes(),
       "a class object, which its declared type cannot hold"},
      {"String member holds a class record",
       saveLike().recordClass(1, "C", {"s"}, kString).primitiveClass(5, "P", oneInt).i32(0).end().bytes(),
       "member 's' is declared String but holds a ClassWithMembersAndTypes (0x05) record"},
      {"object refers to itself",
       saveLike().recordClass(1, "C", {"self"}, kObject).reference(1).end().bytes(),
       "member 'self' of object 1 closes a cycle of references back to object 1"},
      {"two objects refer to each other",
       saveLike()
           .recordClass(1, "A", {"b"}, kObject)
           .reference(5)
           .recordClass(5, "B", {"a"}, kObject)
           .reference(1)
           .end()
           .bytes(),
       "closes a cycle of references back to object"},
      {"MessageEnd before a member's value",
       saveLike().recordClass(1, "C", {"a", "b"}, kObject).null().end().bytes(),
       "MessageEnd while member 'b' of object 1 has no value yet"},

      {"member count past the input", saveLike().u8(5).i32(1).lps("C").i32(0x7fffffff).bytes(),
       "member count 2147483647 does not fit in the"},
      {"negative member count", saveLike().u8(5).i32(1).lps("C").i32(-1).bytes(),
       "member count -1 does not fit"},
      {"string longer than the input", saveLike().u8(6).i32(3).raw({0xe4, 0x00}).raw({'a', 'b'}).bytes(),
       "a string object claims 100 bytes, but only 2 are left"},
      {"length prefix of six bytes",
       saveLike().u8(6).i32(3).raw({0x80, 0x80, 0x80, 0x80, 0x80, 0x00}).bytes(),
       "the length prefix of a string object is longer than five bytes"},
      {"length past 31 bits", saveLike().u8(6).i32(3).raw({0xff, 0xff, 0xff, 0xff, 0x0f}).bytes(),
       "does not fit in 31 bits"},
      {"string not UTF-8", saveLike().recordClass(1, "C", {"s"}, kString).string(3, "\xff").end().bytes(),
       "a string object is not valid UTF-8"},
      {"overlong UTF-8 in a class name",
       saveLike().primitiveClass(1, "\xc0\xaf", oneInt).i32(0).end().bytes(),
       "a class name is not valid UTF-8"},
      {"encoded surrogate in a member name",
       saveLike().primitiveClass(1, "C", {{"\xed\xa0\x80", kInt32}}).i32(0).end().bytes(),
       "a member name is not valid UTF-8"},
      {"member named twice", saveLike().primitiveClass(1, "C", {{"a", kInt32}, {"a", kInt32}}).bytes(),
       "class 'C' names member 'a' twice"},

      {"binary type 8", saveLike().u8(5).i32(1).lps("C").i32(1).lps("a").u8(8).i32(2).end().bytes(),
       "member 'a' has binary type 8, outside 0 to 7"},
      {"primitive type 4", saveLike().primitiveClass(1, "C", {{"a", 4}}).bytes(), "'a' has primitive type 4"},
      {"primitive type 17 (Null)", saveLike().primitiveClass(1, "C", {{"a", 17}}).bytes(),
       "primitive type 17"},
      {"primitive type 0", saveLike().primitiveClass(1, "C", {{"a", 0}}).bytes(), "primitive type 0"},
      {"Char as an encoded surrogate",
       saveLike().primitiveClass(1, "C", {{"c", kChar}}).raw({0xed, 0xa0, 0x80}).end().bytes(),
       "a Char is not a valid UTF-8 character"},
      {"Char beyond 16 bits",
       saveLike().primitiveClass(1, "C", {{"c", kChar}}).raw({0xf0, 0x9f, 0x98, 0x80}).end().bytes(),
       "a Char is a character outside the 16-bit range"},
      {"Boolean of 2", saveLike().primitiveClass(1, "C", {{"b", kBoolean}}).u8(2).end().bytes(),
       "a Boolean of 2, neither 0 nor 1"},
      {"Decimal that is no number",
       saveLike().primitiveClass(1, "C", {{"d", kDecimal}}).lps("1e5").end().bytes(),
       "the Decimal '1e5' is not a decimal number"},

      {"objects nested 65 deep", nested(65).bytes(), "objects are nested more than 64 levels deep"},
      {"input past 1 MiB", std::vector<std::uint8_t>(kMaxStreamBytes + 1, 0),
       "at byte 0 (0x0): the input is 1048577 bytes long, more than the limit of 1048576 bytes"},
  };
}

class MalformedStream : public testing::TestWithParam<Malformed> {};

TEST_P(MalformedStream, IsRefusedWithWhatAndWhere) {
  const auto result = read(GetParam().bytes);
  ASSERT_FALSE(result) << GetParam().what;
  EXPECT_NE(result.error().message.find(GetParam().fragment), std::string::npos)
      << GetParam().what << ": " << result.error().message;
  EXPECT_EQ(result.error().message.rfind("at byte ", 0), 0u) << result.error().message;
}

std::string caseName(const testing::TestParamInfo<Malformed>& info) {
  std::string name;
  for (const char c : std::string(info.param.what))
    name.push_back(std::isalnum(static_cast<unsigned char>(c)) ? c : '_');
  return name;
}

INSTANTIATE_TEST_SUITE_P(Reader, MalformedStream, testing::ValuesIn(malformedStreams()), caseName);

TEST(Nesting, SixtyFourLevelsAreRead) {
  const auto result = read(nested(64).bytes());
  ASSERT_TRUE(result) << result.error().message;
  EXPECT_EQ(result.value().objects.size(), 64u);
}

// Sizes declared in a few bytes must not be trusted before the bytes are there.
TEST(Allocation, DeclaredSizesDoNotOutgrowTheInput) {
  const std::vector<std::vector<std::uint8_t>> hostile = {
      saveLike().u8(5).i32(1).lps("C").i32(0x7fffffff).bytes(),
      saveLike().u8(5).i32(1).lps("C").i32(30).bytes(),
      saveLike().u8(6).i32(3).raw({0xff, 0xff, 0xff, 0xff, 0x07}).bytes(),
      saveLike().u8(3).i32(1).lps("C").i32(40).lps("a").lps("b").bytes(),
  };
  for (const auto& bytes : hostile) {
    largestAllocation = 0;
    const auto result = read(bytes);
    EXPECT_FALSE(result);
    EXPECT_LT(largestAllocation.load(), 4096u) << "an input of " << bytes.size() << " bytes";
  }
}

}  // namespace
}  // namespace ys::nrbf
