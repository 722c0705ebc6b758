// The writer: the stored vectors come back byte for byte, every primitive survives a round trip at
// the ends of its range, and what cannot be written is refused.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "platform/nrbf/reader.h"
#include "platform/nrbf/writer.h"
#include "tests/platform/nrbf/test_streams.h"

namespace ys::nrbf {
namespace {

// The root of a read stream in the writer's terms.
SimpleObject simpleObjectOf(const Stream& stream, std::string libraryName) {
  SimpleObject object{stream.root().className(), std::move(libraryName), {}};
  const ClassObject& root = stream.root();
  for (std::size_t i = 0; i < root.values.size(); ++i) {
    const Value& value = root.values[i];
    SimpleValue simple = std::optional<std::string>();
    if (const auto* primitive = std::get_if<Primitive>(&value)) simple = *primitive;
    if (const auto* string = std::get_if<StringValue>(&value))
      simple = std::optional<std::string>(*string->text);
    object.members.push_back({root.info->members[i].name, std::move(simple)});
  }
  return object;
}

class SaveVector : public testing::TestWithParam<const char*> {};

TEST_P(SaveVector, IsWrittenAgainByteForByte) {
  const auto bytes = test::vector(GetParam());
  const auto stream = read(bytes);
  ASSERT_TRUE(stream) << stream.error().message;
  const auto written = write(simpleObjectOf(stream.value(), stream.value().root().libraryName()));
  ASSERT_TRUE(written) << written.error().message;
  EXPECT_EQ(written.value(), bytes);
}

INSTANTIATE_TEST_SUITE_P(Vectors, SaveVector,
                         testing::Values("wallet", "counters", "looks", "unlocks", "sound", "items",
                                         "session"),
                         [](const auto& testCase) { return std::string(testCase.param); });

TEST(Writer, AnotherLibraryNameChangesOnlyTheLibraryRecord) {
  const auto bytes = test::vector("session");
  const auto stream = read(bytes);
  ASSERT_TRUE(stream);
  const auto written = write(simpleObjectOf(stream.value(), "Yedi"));
  ASSERT_TRUE(written);
  const auto& out = written.value();
  constexpr std::size_t kNameAt = 0x16;              // the library name's length byte
  constexpr std::size_t kOldEnd = kNameAt + 1 + 70;  // the vector's name is 70 bytes long
  ASSERT_EQ(out.size(), bytes.size() - 70 + 4);
  EXPECT_TRUE(std::equal(bytes.begin(), bytes.begin() + kNameAt, out.begin()));
  EXPECT_EQ(std::string(out.begin() + kNameAt + 1, out.begin() + kNameAt + 5), "Yedi");
  EXPECT_TRUE(std::equal(bytes.begin() + kOldEnd, bytes.end(), out.begin() + kNameAt + 5));
}

template <class Float>
bool sameBits(Float a, Float b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

bool sameValue(const Primitive& a, const Primitive& b) {
  if (const auto* f = std::get_if<float>(&a))
    return std::holds_alternative<float>(b) && sameBits(*f, std::get<float>(b));
  if (const auto* d = std::get_if<double>(&a)) {
    return std::holds_alternative<double>(b) && sameBits(*d, std::get<double>(b));
  }
  return a == b;
}

std::string memberName(char prefix, std::size_t number) {
  std::string name(1, prefix);
  name += std::to_string(number);  // appended, not added: GCC 12 warns wrongly on "m" + std::string
  return name;
}

TEST(Writer, EveryPrimitiveRoundTripsAtTheEndsOfItsRange) {
  using L8 = std::numeric_limits<std::int8_t>;
  using L16 = std::numeric_limits<std::int16_t>;
  using L32 = std::numeric_limits<std::int32_t>;
  using L64 = std::numeric_limits<std::int64_t>;
  const std::vector<Primitive> values = {
      false,
      true,
      std::uint8_t{0},
      std::uint8_t{255},
      std::int8_t{L8::min()},
      std::int8_t{L8::max()},
      std::int16_t{L16::min()},
      std::int16_t{L16::max()},
      std::uint16_t{0},
      std::uint16_t{65535},
      std::int32_t{L32::min()},
      std::int32_t{L32::max()},
      std::uint32_t{std::numeric_limits<std::uint32_t>::max()},
      std::int64_t{L64::min()},
      std::int64_t{L64::max()},
      std::uint64_t{std::numeric_limits<std::uint64_t>::max()},
      std::numeric_limits<float>::lowest(),
      std::numeric_limits<float>::denorm_min(),
      -0.0f,
      std::numeric_limits<float>::quiet_NaN(),
      std::numeric_limits<double>::max(),
      -std::numeric_limits<double>::infinity(),
      u'\0',
      u'\u007f',
      u'\u0080',
      u'\u07ff',
      u'\u0800',
      u'\ud7ff',
      u'\ue000',
      u'\uffff',
      Decimal{"-79228162514264337593543950335"},
      Decimal{"0.0000000000000000000000000001"},
      TimeSpan{L64::min()},
      DateTime{std::numeric_limits<std::uint64_t>::max()},
  };
  SimpleObject object{"Ends", "Lib", {}};
  for (std::size_t i = 0; i < values.size(); ++i) object.members.push_back({memberName('m', i), values[i]});
  // Strings whose lengths need one, two and three bytes of prefix.
  for (const std::size_t length : {0, 127, 128, 16383, 16384}) {
    object.members.push_back({memberName('s', length), std::optional<std::string>(std::string(length, 'x'))});
  }
  const auto written = write(object);
  ASSERT_TRUE(written) << written.error().message;
  const auto stream = read(written.value());
  ASSERT_TRUE(stream) << stream.error().message;
  const ClassObject& root = stream.value().root();
  ASSERT_EQ(root.values.size(), object.members.size());
  for (std::size_t i = 0; i < values.size(); ++i) {
    EXPECT_TRUE(sameValue(std::get<Primitive>(root.values[i]), values[i])) << "member " << i;
  }
  for (std::size_t i = values.size(); i < object.members.size(); ++i) {
    EXPECT_EQ(*std::get<StringValue>(root.values[i]).text,
              *std::get<std::optional<std::string>>(object.members[i].value));
  }
}

struct Unwritable {
  const char* what;
  SimpleObject object;
  const char* fragment;
};

class UnwritableObject : public testing::TestWithParam<Unwritable> {};

TEST_P(UnwritableObject, IsRefused) {
  const auto written = write(GetParam().object);
  ASSERT_FALSE(written) << GetParam().what;
  EXPECT_NE(written.error().message.find(GetParam().fragment), std::string::npos) << written.error().message;
}

INSTANTIATE_TEST_SUITE_P(
    Writer, UnwritableObject,
    testing::Values(
        Unwritable{"high surrogate", {"C", "L", {{"c", Primitive{u'\xd800'}}}}, "lone surrogate Char"},
        Unwritable{"low surrogate", {"C", "L", {{"c", Primitive{u'\xdfff'}}}}, "lone surrogate Char"},
        Unwritable{"text not UTF-8",
                   {"C", "L", {{"s", std::optional<std::string>("\xc3")}}},
                   "member 's' is not valid UTF-8"},
        Unwritable{"class name not UTF-8", {"\xff", "L", {}}, "the class name is not valid UTF-8"},
        Unwritable{"name twice",
                   {"C", "L", {{"a", Primitive{true}}, {"a", Primitive{false}}}},
                   "member 'a' is named twice"},
        Unwritable{"Decimal not a number",
                   {"C", "L", {{"d", Primitive{Decimal{"1,5"}}}}},
                   "holds '1,5', not a decimal number"}),
    [](const auto& testCase) {
      std::string name = testCase.param.what;
      for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return name;
    });

}  // namespace
}  // namespace ys::nrbf
