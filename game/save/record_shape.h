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
};

// A record's persisted class name and its members in file order.
template <class Record>
struct RecordShape {
  const char* className;
  std::vector<MemberShape<Record>> members;
};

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

// The shape of the member `Field` (a pointer to a member of the record), persisted as `name`.
template <auto Field>
MemberShape<typename decltype(detail::fieldOf(Field))::Record> member(const char* name) {
  using Record = typename decltype(detail::fieldOf(Field))::Record;
  using T = typename decltype(detail::fieldOf(Field))::Type;
  static_assert(detail::kIsMemberType<T>,
                "a record member must be bool, uint8, uint16, int32, int64, char16_t or "
                "optional<string>");
  return {name, detail::primitiveTypeOf<T>(),
          [](const Record& record) { return detail::simpleValueOf(record.*Field); },
          [](Record& record, const nrbf::Value& value) { detail::assign(record.*Field, value); }};
}

// The stream of `record`: a failure only for text that cannot be written (a record of numbers and
// flags always succeeds).
template <class Record>
nrbf::Result<std::vector<std::uint8_t>> writeRecord(const Record& record) {
  const RecordShape<Record>& shape = Record::shape();
  nrbf::SimpleObject object{shape.className, kRecordLibraryName, {}};
  object.members.reserve(shape.members.size());
  for (const MemberShape<Record>& member : shape.members) {
    object.members.push_back({member.name, member.get(record)});
  }
  return nrbf::write(object);
}

// The record held by a stream already read, or why the stream does not hold one.
template <class Record>
nrbf::Result<Record> recordFromStream(const nrbf::Stream& stream) {
  const RecordShape<Record>& shape = Record::shape();
  std::vector<ExpectedMember> expected;
  expected.reserve(shape.members.size());
  for (const MemberShape<Record>& member : shape.members) {
    expected.push_back({member.name, member.primitiveType});
  }
  const nrbf::ClassObject& root = stream.root();
  if (auto status = checkShape(root, shape.className, expected); !status) return status.error();
  Record record;
  for (std::size_t i = 0; i < shape.members.size(); ++i) {
    shape.members[i].set(record, root.values[i]);
  }
  return record;
}

// The record in `bytes`: refused when the stream is malformed or its root is not this record's class
// with this record's members, names and types in order.
template <class Record>
nrbf::Result<Record> readRecord(std::span<const std::uint8_t> bytes) {
  const auto stream = nrbf::read(bytes);
  if (!stream) return stream.error();
  return recordFromStream<Record>(stream.value());
}

}  // namespace ys::game
