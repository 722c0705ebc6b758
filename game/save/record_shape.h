#pragma once

// The one mapping between a record of the game (a plain struct) and an nrbf object: a record lists
// its persisted class name and its members, each with the struct member it lives in, and from that
// list alone come its stream, its reading back, and the check that a stream holds that record.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "platform/nrbf/reader.h"
#include "platform/nrbf/writer.h"

namespace ys::game {

// The library name written into every file of the game. Files written elsewhere may carry another
// name: readers never look at it and find the record by its class name.
inline constexpr const char* kRecordLibraryName =
    "YediSoru, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

// One member of a record: its persisted name, its type in the stream, and how to take its value out
// of the record and put one in. Made by member<&Record::field>("name"), never by hand.
template <class Record>
struct MemberShape {
  const char* name;
  // Absent for a String member.
  std::optional<nrbf::PrimitiveType> primitiveType;
  nrbf::SimpleValue (*get)(const Record& record);
  // Only ever given a value of the member's own type (recordFromStream checks first).
  void (*set)(Record& record, const nrbf::Value& value);
  // The version of a versioned record that added the member; a file of an older version lacks it.
  std::int32_t since = 1;
};

// A record's persisted class name and its members in file order.
//
// The six records the game has always kept have version 0: their files hold exactly their members,
// nothing else, and no other shape is read. A record of a later release has version 1 or more: its
// file starts with the member "surum" (Int32) holding the version it was written at, followed by the
// members that version had. Members are only ever added, at the end, each marked with the version
// that added it, so a file of any older version still reads: what it lacks keeps its default.
template <class Record>
struct RecordShape {
  const char* className;
  std::vector<MemberShape<Record>> members;
  std::int32_t version = 0;
};

// The member that opens the file of a versioned record.
inline constexpr const char* kVersionMember = "surum";

// What a stream must hold for one member: its name, and its primitive type or, when absent, String.
struct ExpectedMember {
  std::string_view name;
  std::optional<nrbf::PrimitiveType> primitiveType;
};

// Refuses a root object that is not of `className` with exactly `members`, names and types in order.
nrbf::Status checkShape(const nrbf::ClassObject& root, std::string_view className,
                        std::span<const ExpectedMember> members);

namespace detail {

template <class T>
inline constexpr bool kIsMemberType =
    std::is_same_v<T, bool> || std::is_same_v<T, std::uint8_t> || std::is_same_v<T, std::uint16_t> ||
    std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::int64_t> || std::is_same_v<T, char16_t> ||
    std::is_same_v<T, std::optional<std::string>>;

template <class T>
constexpr std::optional<nrbf::PrimitiveType> primitiveTypeOf() {
  if constexpr (std::is_same_v<T, bool>) return nrbf::PrimitiveType::Boolean;
  if constexpr (std::is_same_v<T, std::uint8_t>) return nrbf::PrimitiveType::Byte;
  if constexpr (std::is_same_v<T, std::uint16_t>) return nrbf::PrimitiveType::UInt16;
  if constexpr (std::is_same_v<T, std::int32_t>) return nrbf::PrimitiveType::Int32;
  if constexpr (std::is_same_v<T, std::int64_t>) return nrbf::PrimitiveType::Int64;
  if constexpr (std::is_same_v<T, char16_t>) return nrbf::PrimitiveType::Char;
  return std::nullopt;  // std::optional<std::string>: a String member
}

template <class R, class T>
struct FieldOf {
  using Record = R;
  using Type = T;
};
template <class R, class T>
FieldOf<R, T> fieldOf(T R::*);

template <class T>
nrbf::SimpleValue simpleValueOf(const T& field) {
  if constexpr (std::is_same_v<T, std::optional<std::string>>) {
    return field;
  } else {
    return nrbf::Primitive{field};
  }
}

// Only called after checkShape, so the value has the field's type.
template <class T>
void assign(T& field, const nrbf::Value& value) {
  if constexpr (std::is_same_v<T, std::optional<std::string>>) {
    const auto* string = std::get_if<nrbf::StringValue>(&value);
    field = string ? std::optional<std::string>(*string->text) : std::nullopt;
  } else {
    field = std::get<T>(std::get<nrbf::Primitive>(value));
  }
}

}  // namespace detail

// The shape of the member `Field` (a pointer to a member of the record), persisted as `name`; in a
// versioned record, `since` is the version that added it.
template <auto Field>
MemberShape<typename decltype(detail::fieldOf(Field))::Record> member(const char* name,
                                                                      std::int32_t since = 1) {
  using Record = typename decltype(detail::fieldOf(Field))::Record;
  using T = typename decltype(detail::fieldOf(Field))::Type;
  static_assert(detail::kIsMemberType<T>,
                "a record member must be bool, uint8, uint16, int32, int64, char16_t or "
                "optional<string>");
  return {name, detail::primitiveTypeOf<T>(),
          [](const Record& record) { return detail::simpleValueOf(record.*Field); },
          [](Record& record, const nrbf::Value& value) { detail::assign(record.*Field, value); }, since};
}

// The stream of `record`: a failure only for text that cannot be written (a record of numbers and
// flags always succeeds).
template <class Record>
nrbf::Result<std::vector<std::uint8_t>> writeRecord(const Record& record) {
  const RecordShape<Record>& shape = Record::shape();
  nrbf::SimpleObject object{shape.className, kRecordLibraryName, {}};
  object.members.reserve(shape.members.size() + 1);
  if (shape.version > 0) object.members.push_back({kVersionMember, nrbf::Primitive{shape.version}});
  for (const MemberShape<Record>& member : shape.members) {
    object.members.push_back({member.name, member.get(record)});
  }
  return nrbf::write(object);
}

// The version a stream of a versioned record was written at, from its leading member; refused when the
// stream is not of `className`, does not open with the version, or holds none from 1 on. A version
// newer than `current` comes from a later release: that file is not damaged, only unreadable here,
// so it is refused as `unreadableNow` and left where it is for that release.
nrbf::Result<std::int32_t> versionOf(const nrbf::ClassObject& root, std::string_view className,
                                     std::int32_t current);

// The record held by a stream already read, or why the stream does not hold one. What a versioned
// record's older file lacks keeps its value in `start`.
template <class Record>
nrbf::Result<Record> recordFromStream(const nrbf::Stream& stream, Record start = Record{}) {
  const RecordShape<Record>& shape = Record::shape();
  const nrbf::ClassObject& root = stream.root();
  std::int32_t version = 0;
  if (shape.version > 0) {
    const auto stored = versionOf(root, shape.className, shape.version);
    if (!stored) return stored.error();
    version = stored.value();
  }
  // The members the stream must hold, in order, each with the record member it fills.
  std::vector<ExpectedMember> expected;
  std::vector<const MemberShape<Record>*> filled;
  expected.reserve(shape.members.size() + 1);
  if (version > 0) {
    expected.push_back({kVersionMember, nrbf::PrimitiveType::Int32});
    filled.push_back(nullptr);
  }
  for (const MemberShape<Record>& member : shape.members) {
    if (version > 0 && member.since > version) continue;
    expected.push_back({member.name, member.primitiveType});
    filled.push_back(&member);
  }
  if (auto status = checkShape(root, shape.className, expected); !status) return status.error();
  Record record = std::move(start);
  for (std::size_t i = 0; i < filled.size(); ++i) {
    if (filled[i] != nullptr) filled[i]->set(record, root.values[i]);
  }
  return record;
}

// The record in `bytes`: refused when the stream is malformed or its root is not this record's class
// with this record's members, names and types in order.
template <class Record>
nrbf::Result<Record> readRecord(std::span<const std::uint8_t> bytes, Record start = Record{}) {
  const auto stream = nrbf::read(bytes);
  if (!stream) return stream.error();
  return recordFromStream<Record>(stream.value(), std::move(start));
}

}  // namespace ys::game
