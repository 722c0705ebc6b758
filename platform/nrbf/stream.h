#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

#include "platform/nrbf/primitive.h"
#include "platform/nrbf/types.h"

namespace ys::nrbf {

// A member whose value is null (an ObjectNull record).
struct Null {
  bool operator==(const Null&) const { return true; }
};

// A member that holds a string object, written in place or reached through a MemberReference.
struct StringValue {
  std::int32_t objectId = 0;
  bool byReference = false;
  // Shared with every other member that refers to the same string object.
  std::shared_ptr<const std::string> text;
};

// A member that holds another class object of the stream, found with Stream::find(objectId).
struct ObjectRef {
  std::int32_t objectId = 0;
  bool byReference = false;
};

// The value of one member.
using Value = std::variant<Null, Primitive, StringValue, ObjectRef>;

// What a class record says of one member.
struct MemberInfo {
  std::string name;
  // Absent for the class records that carry no types, whose values are each a record.
  std::optional<BinaryType> binaryType;
  // Set for the binary types Primitive and PrimitiveArray.
  std::optional<PrimitiveType> primitiveType;
  // Set for the binary types SystemClass and Class: the member's class name, and for Class its library.
  std::string typeName;
  std::int32_t typeLibraryId = 0;
};

// A class as its record describes it; shared by every object of the class (ClassWithId objects).
struct ClassInfo {
  std::string name;
  // Absent for system classes, which live in the runtime's own library.
  std::shared_ptr<const std::string> libraryName;
  std::int32_t libraryId = 0;
  std::vector<MemberInfo> members;
};

// One class object: the values are in the order of its class's members.
struct ClassObject {
  std::int32_t objectId = 0;
  // Where the object's record starts in the stream.
  std::size_t offset = 0;
  std::shared_ptr<const ClassInfo> info;
  std::vector<Value> values;

  const std::string& className() const { return info->name; }
  // The library name, or "" for a system class.
  const std::string& libraryName() const;
};

// The header record's four numbers.
struct Header {
  std::int32_t rootId = 0;
  std::int32_t headerId = 0;
  std::int32_t majorVersion = 0;
  std::int32_t minorVersion = 0;
};

// A whole stream as read: its class objects, the root among them, every reference resolved.
struct Stream {
  Header header;
  // Every class object, in the order their records appear.
  std::vector<ClassObject> objects;
  std::size_t rootIndex = 0;
  // Bytes up to and including MessageEnd; what follows was ignored.
  std::size_t length = 0;
  std::unordered_map<std::int32_t, std::size_t> indexById;

  // The root object named by the header.
  const ClassObject& root() const { return objects[rootIndex]; }
  // The class object with `objectId`, or null when the stream has none.
  const ClassObject* find(std::int32_t objectId) const;
};

}  // namespace ys::nrbf
