#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace ys::nrbf {

// The record kinds of an MS-NRBF stream, by the byte that opens each record.
enum class RecordType : std::uint8_t {
  SerializedStreamHeader = 0,
  ClassWithId = 1,
  SystemClassWithMembers = 2,
  ClassWithMembers = 3,
  SystemClassWithMembersAndTypes = 4,
  ClassWithMembersAndTypes = 5,
  BinaryObjectString = 6,
  BinaryArray = 7,
  MemberPrimitiveTyped = 8,
  MemberReference = 9,
  ObjectNull = 10,
  MessageEnd = 11,
  BinaryLibrary = 12,
  ObjectNullMultiple256 = 13,
  ObjectNullMultiple = 14,
  ArraySinglePrimitive = 15,
  ArraySingleObject = 16,
  ArraySingleString = 17,
  MethodCall = 21,
  MethodReturn = 22,
};

// How a class member's value is written: inline as a primitive, or as a record of its own.
enum class BinaryType : std::uint8_t {
  Primitive = 0,
  String = 1,
  Object = 2,
  SystemClass = 3,
  Class = 4,
  ObjectArray = 5,
  StringArray = 6,
  PrimitiveArray = 7,
};

// The primitive value types; 4 is unused by the format and never valid.
enum class PrimitiveType : std::uint8_t {
  Boolean = 1,
  Byte = 2,
  Char = 3,
  Decimal = 5,
  Double = 6,
  Int16 = 7,
  Int32 = 8,
  Int64 = 9,
  SByte = 10,
  Single = 11,
  TimeSpan = 12,
  DateTime = 13,
  UInt16 = 14,
  UInt32 = 15,
  UInt64 = 16,
};

// The record kind that `byte` opens, or nothing when no record kind has that byte.
std::optional<RecordType> recordTypeFromByte(std::uint8_t byte);

// The binary type `byte` stands for, or nothing when it is out of range.
std::optional<BinaryType> binaryTypeFromByte(std::uint8_t byte);

// The primitive type `byte` stands for, or nothing when it is not a value type (0, 4, 17 and up).
std::optional<PrimitiveType> primitiveTypeFromByte(std::uint8_t byte);

// The format's own name of each kind, as people reading a stream know them ("ClassWithId").
std::string name(RecordType type);
std::string name(BinaryType type);
std::string name(PrimitiveType type);

// "ArraySinglePrimitive (0x0f)" for a known record byte, "0x63" for an unknown one.
std::string describeRecordByte(std::uint8_t byte);

}  // namespace ys::nrbf
