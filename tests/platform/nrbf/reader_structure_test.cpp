// How the reader puts a stream together: references in either direction, shared class metadata,
// objects written in place, typed primitives, the record kinds without types, and what follows
// MessageEnd.
#include <gtest/gtest.h>

#include "platform/nrbf/reader.h"
#include "tests/platform/nrbf/test_streams.h"

namespace ys::nrbf {
namespace {

using test::StreamBytes;

constexpr std::uint8_t kString = 1;
constexpr std::uint8_t kObject = 2;
constexpr std::uint8_t kInt32 = 8;

Stream readOk(const StreamBytes& bytes) {
  auto result = read(bytes.bytes());
  if (!result) ADD_FAILURE() << result.error().message;
  return result ? std::move(result).value() : Stream{};
}

TEST(References, AStringMetLaterAndOneMetEarlierResolveToTheirText) {
  const Stream stream = readOk(StreamBytes()
                                   .header()
                                   .library()
                                   .recordClass(1, "C", {"later", "earlier", "again"}, kString)
                                   .reference(5)
                                   .string(3, "önce")
                                   .reference(3)
                                   .string(5, "sonra")
                                   .end());
  const auto& values = stream.root().values;
  const auto& later = std::get<StringValue>(values[0]);
  EXPECT_EQ(*later.text, "sonra");
  EXPECT_EQ(later.objectId, 5);
  EXPECT_TRUE(later.byReference);
  EXPECT_EQ(*std::get<StringValue>(values[1]).text, "önce");
  EXPECT_FALSE(std::get<StringValue>(values[1]).byReference);
  EXPECT_EQ(*std::get<StringValue>(values[2]).text, "önce");
  EXPECT_EQ(std::get<StringValue>(values[2]).text, std::get<StringValue>(values[1]).text);
}

TEST(References, ObjectsMetLaterShareTheirClassThroughClassWithId) {
  const Stream stream = readOk(StreamBytes()
                                   .header()
                                   .library()
                                   .recordClass(1, "Root", {"a", "b", "c"}, kObject)
                                   .reference(5)
                                   .reference(6)
                                   .reference(5)  // the same object twice is sharing, not a cycle
                                   .primitiveClass(5, "Point", {{"x", kInt32}})
                                   .i32(7)
                                   .u8(1)
                                   .i32(6)
                                   .i32(5)  // ClassWithId 6 with the metadata of object 5
                                   .i32(-8)
                                   .end());
  const ClassObject& root = stream.root();
  EXPECT_EQ(std::get<ObjectRef>(root.values[0]).objectId, 5);
  const ClassObject* first = stream.find(5);
  const ClassObject* second = stream.find(6);
  ASSERT_TRUE(first && second);
  EXPECT_EQ(second->className(), "Point");
  EXPECT_EQ(second->libraryName(), "Lib");
  EXPECT_EQ(second->info, first->info);
  EXPECT_EQ(std::get<Primitive>(second->values[0]), Primitive{std::int32_t{-8}});
}

TEST(Objects, WrittenInPlaceWithLibrariesBetweenValuesAndNegativeIds) {
  const Stream stream = readOk(StreamBytes()
                                   .header()
                                   .library()
                                   .recordClass(1, "Outer", {"inner", "boxed"}, kObject)
                                   .library(3, "Other")
                                   .primitiveClass(-4, "Inner", {{"x", kInt32}}, 3)
                                   .i32(42)
                                   .u8(8)  // MemberPrimitiveTyped Int32
                                   .u8(kInt32)
                                   .i32(-1)
                                   .end());
  const ClassObject& root = stream.root();
  const auto& inner = std::get<ObjectRef>(root.values[0]);
  EXPECT_EQ(inner.objectId, -4);
  EXPECT_FALSE(inner.byReference);
  EXPECT_EQ(stream.find(-4)->libraryName(), "Other");
  EXPECT_EQ(std::get<Primitive>(stream.find(-4)->values[0]), Primitive{std::int32_t{42}});
  EXPECT_EQ(std::get<Primitive>(root.values[1]), Primitive{std::int32_t{-1}});
}

TEST(Objects, SystemClassesAndClassesWithoutTypes) {
  // SystemClassWithMembersAndTypes (no library), then ClassWithMembers, whose values are records.
  const Stream stream = readOk(StreamBytes()
                                   .header(1)
                                   .library()
                                   .u8(3)
                                   .i32(1)
                                   .lps("Untyped")
                                   .i32(2)
                                   .lps("n")
                                   .lps("sys")
                                   .i32(2)
                                   .u8(8)
                                   .u8(kInt32)
                                   .i32(9)
                                   .u8(4)
                                   .i32(7)
                                   .lps("System.Guid")
                                   .i32(0)
                                   .end());
  const ClassObject& root = stream.root();
  EXPECT_FALSE(root.info->members[0].binaryType.has_value());
  EXPECT_EQ(std::get<Primitive>(root.values[0]), Primitive{std::int32_t{9}});
  const ClassObject* guid = stream.find(7);
  ASSERT_NE(guid, nullptr);
  EXPECT_EQ(guid->className(), "System.Guid");
  EXPECT_EQ(guid->libraryName(), "");
  EXPECT_FALSE(guid->info->libraryName);
}

TEST(MessageEnd, WhatFollowsItIsNeverRead) {
  auto bytes = StreamBytes().header().library().primitiveClass(1, "C", {{"a", kInt32}}).i32(3).end();
  const std::size_t length = bytes.bytes().size();
  bytes.raw({0x63, 0xff, 0x05, 0x00});  // stale bytes of a longer file written over
  const Stream stream = readOk(bytes);
  EXPECT_EQ(stream.length, length);
  EXPECT_EQ(std::get<Primitive>(stream.root().values[0]), Primitive{std::int32_t{3}});
}

}  // namespace
}  // namespace ys::nrbf
