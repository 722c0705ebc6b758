// The stored vectors: each valid one reads to the values of expected.json, each bad one is refused
// with an error that names what is wrong and where.
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/nrbf/reader.h"
#include "platform/nrbf/utf8.h"
#include "tests/platform/nrbf/test_streams.h"

namespace ys::nrbf {
namespace {

using nlohmann::json;

const json& expected() {
  static const json all = [] {
    std::ifstream in(std::string(YEDISORU_SOURCE_DIR) + "/tests/data/nrbf/expected.json");
    return json::parse(in);
  }();
  return all;
}

// The value of a primitive in the form expected.json gives it.
json asJson(const Primitive& value) {
  return std::visit(
      [](const auto& v) -> json {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, char16_t>) {
          std::string text;
          appendUtf8(text, v);
          return text;
        } else if constexpr (std::is_same_v<T, Decimal>) {
          return v.text;
        } else if constexpr (std::is_same_v<T, TimeSpan>) {
          return v.ticks;
        } else if constexpr (std::is_same_v<T, DateTime>) {
          return v.raw;
        } else {
          return v;
        }
      },
      value);
}

class ValidVector : public testing::TestWithParam<const char*> {};

TEST_P(ValidVector, ReadsToTheExpectedValues) {
  const std::string vectorName = GetParam();
  const json& want = expected()[vectorName];
  const auto result = read(test::vector(vectorName));
  ASSERT_TRUE(result) << result.error().message;
  const Stream& stream = result.value();

  const json& header = expected()["header"];
  EXPECT_EQ(stream.header.rootId, header["RootId"]);
  EXPECT_EQ(stream.header.headerId, header["HeaderId"]);
  const ClassObject& root = stream.root();
  EXPECT_EQ(root.objectId, want["objectId"]);
  EXPECT_EQ(root.className(), want["class"]);
  EXPECT_EQ(root.libraryName(), expected()["library"]["name"]);
  EXPECT_EQ(root.info->libraryId, expected()["library"]["id"]);

  const json& members = want["members"];
  ASSERT_EQ(root.values.size(), members.size());
  for (std::size_t i = 0; i < members.size(); ++i) {
    const json& member = members[i];
    const MemberInfo& info = root.info->members[i];
    SCOPED_TRACE(info.name);
    EXPECT_EQ(info.name, member[0]);
    const Value& value = root.values[i];
    if (member[1] == "String") {
      EXPECT_EQ(info.binaryType, BinaryType::String);
      const json& record = member[3];
      if (record["record"] == "ObjectNull") {
        EXPECT_TRUE(std::holds_alternative<Null>(value));
        continue;
      }
      const auto* string = std::get_if<StringValue>(&value);
      ASSERT_NE(string, nullptr);
      EXPECT_EQ(*string->text, member[2]);
      EXPECT_EQ(string->objectId, record["id"]);
      EXPECT_EQ(string->byReference, record["record"] == "MemberReference");
      continue;
    }
    ASSERT_EQ(info.binaryType, BinaryType::Primitive);
    EXPECT_EQ(name(*info.primitiveType), member[1]);
    const auto* primitive = std::get_if<Primitive>(&value);
    ASSERT_NE(primitive, nullptr);
    EXPECT_EQ(typeOf(*primitive), *info.primitiveType);
    EXPECT_EQ(asJson(*primitive), member[2]);
  }
  EXPECT_EQ(stream.length, test::vector(vectorName).size());
}

INSTANTIATE_TEST_SUITE_P(Vectors, ValidVector,
                         testing::Values("wallet", "counters", "looks", "unlocks", "sound", "items",
                                         "session", "wrongclass", "wrongtypes"),
                         [](const auto& testCase) { return std::string(testCase.param); });

// A stream written by .NET Framework itself with one member of every primitive type.
TEST(DotNetFrameworkVector, ReadsEveryPrimitiveType) {
  const auto result = read(test::vector("dotnet-framework/primitives"));
  ASSERT_TRUE(result) << result.error().message;
  const ClassObject& root = result.value().root();
  EXPECT_EQ(root.className(), "TestData.Primitives");
  EXPECT_EQ(root.libraryName(), "Program, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null");
  const std::vector<Primitive> want = {
      true,
      std::uint8_t{75},
      std::int8_t{-39},
      std::int16_t{-30754},
      std::uint16_t{61937},
      std::int32_t{-2019964829},
      std::uint32_t{4082738291u},
      std::int64_t{-9122372936854775843},
      std::uint64_t{17446744973709521615u},
      745.01f,
      829.0192,
      Decimal{"4310865659943.575646355933126"},
      DateTime{1010101010ull | (2ull << 62)},
      TimeSpan{324161010},
  };
  ASSERT_EQ(root.values.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    SCOPED_TRACE(root.info->members[i].name);
    EXPECT_EQ(std::get<Primitive>(root.values[i]), want[i]);
  }
  EXPECT_EQ(std::get<DateTime>(std::get<Primitive>(root.values[12])).kind(), 2u);
}

TEST(DotNetFrameworkVector, EmptyStringObjectAndStaleBytesAfterMessageEnd) {
  const auto bytes = test::vector("dotnet-framework/empty_string");
  const auto result = read(bytes);
  ASSERT_TRUE(result) << result.error().message;
  const ClassObject& root = result.value().root();
  EXPECT_EQ(*std::get<StringValue>(root.values[0]).text, "");
  EXPECT_EQ(std::get<Primitive>(root.values[1]), Primitive{std::int32_t{1}});
  EXPECT_EQ(std::get<Primitive>(root.values[2]), Primitive{std::uint64_t{2}});
  EXPECT_LT(result.value().length, bytes.size());
}

struct Refusal {
  const char* vector;
  const char* fragment;  // part of the message
};

class RefusedVector : public testing::TestWithParam<Refusal> {};

TEST_P(RefusedVector, IsRefusedWithAClearMessage) {
  const auto result = read(test::vector(GetParam().vector));
  ASSERT_FALSE(result);
  EXPECT_NE(result.error().message.find(GetParam().fragment), std::string::npos) << result.error().message;
}

INSTANTIATE_TEST_SUITE_P(
    Vectors, RefusedVector,
    testing::Values(
        Refusal{"truncated", "at byte 143 (0x8f): the stream ends inside an Int32"},
        Refusal{"standard_example_methodcall", "at byte 17 (0x11): unsupported record MethodCall (0x15)"},
        Refusal{"standard_example_methodreturn", "at byte 17 (0x11): unsupported record MethodReturn"},
        Refusal{"dotnet-framework/string_array", "at byte 17 (0x11): unsupported record ArraySingleString"},
        Refusal{"dotnet-framework/primitive_arrays", "unsupported record ArraySinglePrimitive"},
        Refusal{"dotnet-framework/binary_arrays", "unsupported record BinaryArray (0x07)"},
        Refusal{"dotnet-framework/game_data", "unsupported record BinaryArray (0x07)"}),
    [](const auto& testCase) {
      std::string name = testCase.param.vector;
      for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return name;
    });

// Every cut of a valid stream is refused cleanly, wherever it falls.
TEST(TruncatedStream, EveryPrefixIsRefused) {
  for (const char* name : {"session", "items"}) {
    const auto bytes = test::vector(name);
    for (std::size_t length = 0; length < bytes.size(); ++length) {
      const auto result = read(std::span<const std::uint8_t>(bytes.data(), length));
      ASSERT_FALSE(result) << name << " cut to " << length << " bytes was accepted";
    }
  }
}

}  // namespace
}  // namespace ys::nrbf
