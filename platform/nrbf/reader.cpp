#include "platform/nrbf/reader.h"

#include <algorithm>
#include <string_view>

#include "platform/nrbf/byte_cursor.h"
#include "platform/nrbf/class_info_reader.h"
#include "platform/nrbf/object_table.h"
#include "platform/nrbf/primitive_reader.h"

namespace ys::nrbf {

namespace {

bool isClassRecord(RecordType type) {
  switch (type) {
    case RecordType::ClassWithId:
    case RecordType::SystemClassWithMembers:
    case RecordType::ClassWithMembers:
    case RecordType::SystemClassWithMembersAndTypes:
    case RecordType::ClassWithMembersAndTypes:
      return true;
    default:
      return false;
  }
}

Expect expectationOf(const MemberInfo& member) {
  if (!member.binaryType) return Expect::Anything;
  switch (*member.binaryType) {
    case BinaryType::String:
      return Expect::String;
    case BinaryType::SystemClass:
    case BinaryType::Class:
      return Expect::ClassObject;
    case BinaryType::ObjectArray:
    case BinaryType::StringArray:
    case BinaryType::PrimitiveArray:
      return Expect::Array;
    case BinaryType::Object:
    case BinaryType::Primitive:
      return Expect::Anything;
  }
  return Expect::Anything;
}

// Reads the records of one stream in order. Objects whose members are still being read wait on an
// explicit stack (`open_`), so nesting costs heap, bounded by kMaxNesting, never native stack.
class Parser {
 public:
  explicit Parser(std::span<const std::uint8_t> bytes) : in_(bytes) {}

  Result<Stream> run() {
    readHeader();
    bool ended = false;
    while (!in_.failed() && !ended) {
      if (open_.empty()) {
        ended = readTopLevelRecord();
      } else {
        readNextMember();
      }
    }
    if (in_.failed()) return in_.error();
    stream_.length = in_.offset();
    if (auto status = findRoot(); !status) return status.error();
    if (auto status = resolveReferences(stream_, table_, references_); !status) return status.error();
    return std::move(stream_);
  }

 private:
  void readHeader() {
    const auto type = in_.read<std::uint8_t>("the header record");
    if (in_.failed()) return;
    if (type != static_cast<std::uint8_t>(RecordType::SerializedStreamHeader)) {
      in_.fail(0, "the stream does not open with a header record but with " + describeRecordByte(type));
      return;
    }
    Header& header = stream_.header;
    header.rootId = in_.read<std::int32_t>("the header's RootId");
    header.headerId = in_.read<std::int32_t>("the header's HeaderId");
    const std::size_t versionOffset = in_.offset();
    header.majorVersion = in_.read<std::int32_t>("the header's MajorVersion");
    header.minorVersion = in_.read<std::int32_t>("the header's MinorVersion");
    if (!in_.failed() && (header.majorVersion != 1 || header.minorVersion != 0)) {
      in_.fail(versionOffset, "the format version is " + std::to_string(header.majorVersion) + "." +
                                  std::to_string(header.minorVersion) + ", not 1.0");
    }
  }

  // Returns true at MessageEnd.
  bool readTopLevelRecord() {
    const std::size_t at = in_.offset();
    const auto byte = in_.read<std::uint8_t>("a record type (no MessageEnd before the end of the stream)");
    if (in_.failed()) return false;
    const auto type = recordTypeFromByte(byte);
    if (!type) {
      in_.fail(at, "unknown record type " + describeRecordByte(byte));
      return false;
    }
    switch (*type) {
      case RecordType::MessageEnd:
        return true;
      case RecordType::BinaryLibrary:
        readLibrary(at);
        return false;
      case RecordType::BinaryObjectString:
        readStringObject(at);
        return false;
      case RecordType::SerializedStreamHeader:
        in_.fail(at, "a second header record");
        return false;
      case RecordType::ObjectNull:
      case RecordType::MemberReference:
      case RecordType::MemberPrimitiveTyped:
        in_.fail(at, "a " + describeRecordByte(byte) + " record outside the members of any object");
        return false;
      default:
        break;
    }
    if (isClassRecord(*type)) {
      readClassRecord(*type, at);
    } else {
      refuseUnsupported(at, byte);
    }
    return false;
  }

  void refuseUnsupported(std::size_t at, std::uint8_t byte) {
    in_.fail(at, "unsupported record " + describeRecordByte(byte));
  }

  void readLibrary(std::size_t at) {
    const auto id = in_.read<std::int32_t>("a library id");
    auto libraryName = in_.lengthPrefixedString("a library name");
    if (in_.failed()) return;
    auto& libraries = table_.libraries();
    if (!admit(table_.add(id, ObjectTable::Kind::Library, libraries.size(), at))) return;
    libraries.push_back(std::make_shared<const std::string>(std::move(libraryName)));
  }

  // Reads a BinaryObjectString record after its type byte; null on failure.
  std::shared_ptr<const std::string> readStringObject(std::size_t at, std::int32_t* idOut = nullptr) {
    const auto id = in_.read<std::int32_t>("a string object id");
    auto text = in_.lengthPrefixedString("a string object");
    if (in_.failed()) return nullptr;
    auto& strings = table_.strings();
    if (!admit(table_.add(id, ObjectTable::Kind::String, strings.size(), at))) return nullptr;
    strings.push_back(std::make_shared<const std::string>(std::move(text)));
    if (idOut) *idOut = id;
    return strings.back();
  }

  // Keeps a failed status as the stream's error; true when it succeeded.
  bool admit(const Status& status) {
    if (status) return true;
    failWith(status.error());
    return false;
  }

  void failWith(Error error) { in_.fail(std::move(error)); }

  // Reads a class record after its type byte, adds its object and opens it for its member values.
  // Returns the object's id, or 0 on failure.
  std::int32_t readClassRecord(RecordType type, std::size_t at) {
    const auto objectId = in_.read<std::int32_t>("an object id");
    std::shared_ptr<const ClassInfo> info;
    if (type == RecordType::ClassWithId) {
      const std::size_t metadataAt = in_.offset();
      const auto metadataId = in_.read<std::int32_t>("the metadata id of a ClassWithId record");
      if (in_.failed()) return 0;
      const ObjectTable::Entry* entry = table_.find(metadataId);
      if (!entry || entry->kind != ObjectTable::Kind::ClassObject) {
        failWith(errorAt(metadataAt, "ClassWithId refers to class metadata " + std::to_string(metadataId) +
                                         ", which no earlier class record carries"));
        return 0;
      }
      info = stream_.objects[entry->index].info;
    } else {
      info = readClassInfo(in_, type, table_);
      if (!info) return 0;
    }
    if (open_.size() >= kMaxNesting) {
      failWith(errorAt(at, "objects are nested more than " + std::to_string(kMaxNesting) + " levels deep"));
      return 0;
    }
    const std::size_t index = stream_.objects.size();
    if (!admit(table_.add(objectId, ObjectTable::Kind::ClassObject, index, at))) return 0;
    stream_.objects.push_back(ClassObject{objectId, at, std::move(info), {}});
    stream_.indexById.emplace(objectId, index);
    open_.push_back(index);
    return objectId;
  }

  // Reads the next member value of the innermost open object, or closes it when all are read.
  void readNextMember() {
    const std::size_t objectIndex = open_.back();
    const ClassInfo& info = *stream_.objects[objectIndex].info;
    const std::size_t memberIndex = stream_.objects[objectIndex].values.size();
    if (memberIndex == info.members.size()) {
      open_.pop_back();
      return;
    }
    const MemberInfo& member = info.members[memberIndex];
    if (member.binaryType == BinaryType::Primitive) {
      Primitive value = readPrimitive(in_, *member.primitiveType);
      if (!in_.failed()) stream_.objects[objectIndex].values.emplace_back(std::move(value));
      return;
    }
    readMemberRecord(objectIndex, member);
  }

  // A member value that is a record of its own: null, a string, a reference, a typed primitive or an
  // object written in place. Library records may stand before it.
  void readMemberRecord(std::size_t objectIndex, const MemberInfo& member) {
    const Expect expect = expectationOf(member);
    for (;;) {
      const std::size_t at = in_.offset();
      const auto byte = in_.read<std::uint8_t>("the record of a member value");
      if (in_.failed()) return;
      const auto type = recordTypeFromByte(byte);
      if (!type) {
        in_.fail(at, "unknown record type " + describeRecordByte(byte) + " as the value of member '" +
                         member.name + "'");
        return;
      }
      if (*type == RecordType::BinaryLibrary) {
        readLibrary(at);
        if (in_.failed()) return;
        continue;
      }
      const auto refuse = [&] {
        failWith(errorAt(at, "member '" + member.name + "' is declared " +
                                 (member.binaryType ? name(*member.binaryType) : std::string("untyped")) +
                                 " but holds a " + describeRecordByte(byte) + " record"));
      };
      std::vector<Value>& values = stream_.objects[objectIndex].values;
      switch (*type) {
        case RecordType::ObjectNull:
          values.emplace_back(Null{});
          return;
        case RecordType::BinaryObjectString: {
          if (expect != Expect::Anything && expect != Expect::String) return refuse();
          std::int32_t id = 0;
          auto text = readStringObject(at, &id);
          if (text) values.emplace_back(StringValue{id, false, std::move(text)});
          return;
        }
        case RecordType::MemberReference: {
          const auto id = in_.read<std::int32_t>("a MemberReference id");
          if (in_.failed()) return;
          references_.push_back({objectIndex, values.size(), id, at, expect});
          values.emplace_back(Null{});  // replaced once the whole stream is read
          return;
        }
        case RecordType::MemberPrimitiveTyped: {
          if (expect != Expect::Anything) return refuse();
          const auto primitiveType = readPrimitiveType(in_, member.name);
          if (in_.failed()) return;
          Primitive value = readPrimitive(in_, *primitiveType);
          if (!in_.failed()) values.emplace_back(std::move(value));
          return;
        }
        case RecordType::MessageEnd:
          in_.fail(at, "MessageEnd while member '" + member.name + "' of object " +
                           std::to_string(stream_.objects[objectIndex].objectId) + " has no value yet");
          return;
        default:
          break;
      }
      if (isClassRecord(*type)) {
        if (expect != Expect::Anything && expect != Expect::ClassObject) return refuse();
        // Adding the child may move every object, so the parent is found again by its index.
        const auto childId = readClassRecord(*type, at);
        if (childId != 0) stream_.objects[objectIndex].values.emplace_back(ObjectRef{childId, false});
        return;
      }
      refuseUnsupported(at, byte);
      return;
    }
  }

  Status findRoot() {
    const ObjectTable::Entry* root = table_.find(stream_.header.rootId);
    if (!root) {
      return errorAt(1, "the header names root object " + std::to_string(stream_.header.rootId) +
                            ", which the stream does not hold");
    }
    if (root->kind != ObjectTable::Kind::ClassObject) {
      return errorAt(1,
                     "the root object " + std::to_string(stream_.header.rootId) + " is not a class object");
    }
    stream_.rootIndex = root->index;
    return {};
  }

  ByteCursor in_;
  Stream stream_;
  ObjectTable table_;
  std::vector<std::size_t> open_;
  std::vector<PendingReference> references_;
};

}  // namespace

Result<Stream> read(std::span<const std::uint8_t> bytes) {
  if (bytes.size() > kMaxStreamBytes) {
    return errorAt(0, "the input is " + std::to_string(bytes.size()) +
                          " bytes long, more than the limit of " + std::to_string(kMaxStreamBytes) +
                          " bytes");
  }
  return Parser(bytes).run();
}

}  // namespace ys::nrbf
