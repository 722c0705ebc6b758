#include "platform/nrbf/class_info_reader.h"

#include <algorithm>
#include <string_view>

#include "platform/nrbf/primitive_reader.h"

namespace ys::nrbf {

namespace {

bool refuseDuplicateNames(ByteCursor& in, const ClassInfo& info, std::size_t at) {
  std::vector<std::string_view> names;
  names.reserve(info.members.size());
  for (const MemberInfo& member : info.members) names.push_back(member.name);
  std::sort(names.begin(), names.end());
  const auto twice = std::adjacent_find(names.begin(), names.end());
  if (twice == names.end()) return true;
  in.fail(errorAt(at, "class '" + info.name + "' names member '" + std::string(*twice) + "' twice"));
  return false;
}

bool readMemberTypes(ByteCursor& in, ClassInfo& info, const ObjectTable& table) {
  for (MemberInfo& member : info.members) {
    const std::size_t at = in.offset();
    const auto byte = in.read<std::uint8_t>("a member's binary type");
    if (in.failed()) return false;
    member.binaryType = binaryTypeFromByte(byte);
    if (!member.binaryType) {
      in.fail(errorAt(
          at, "member '" + member.name + "' has binary type " + std::to_string(byte) + ", outside 0 to 7"));
      return false;
    }
  }
  for (MemberInfo& member : info.members) {
    switch (*member.binaryType) {
      case BinaryType::Primitive:
      case BinaryType::PrimitiveArray:
        member.primitiveType = readPrimitiveType(in, member.name);
        break;
      case BinaryType::SystemClass:
        member.typeName = in.lengthPrefixedString("a member's class name");
        break;
      case BinaryType::Class: {
        member.typeName = in.lengthPrefixedString("a member's class name");
        const std::size_t libraryAt = in.offset();
        member.typeLibraryId = in.read<std::int32_t>("a member's library id");
        if (!in.failed() && !libraryById(in, table, member.typeLibraryId, libraryAt)) return false;
        break;
      }
      default:
        break;
    }
    if (in.failed()) return false;
  }
  return true;
}

}  // namespace

std::shared_ptr<const std::string> libraryById(ByteCursor& in, const ObjectTable& table, std::int32_t id,
                                               std::size_t at) {
  const ObjectTable::Entry* entry = table.find(id);
  if (!entry || entry->kind != ObjectTable::Kind::Library) {
    in.fail(errorAt(at, "library id " + std::to_string(id) + " names no earlier BinaryLibrary record"));
    return nullptr;
  }
  return table.libraries()[entry->index];
}

std::shared_ptr<const ClassInfo> readClassInfo(ByteCursor& in, RecordType type, const ObjectTable& table) {
  const bool typed =
      type == RecordType::ClassWithMembersAndTypes || type == RecordType::SystemClassWithMembersAndTypes;
  const bool system =
      type == RecordType::SystemClassWithMembers || type == RecordType::SystemClassWithMembersAndTypes;
  auto info = std::make_shared<ClassInfo>();
  info->name = in.lengthPrefixedString("a class name");
  const std::size_t countAt = in.offset();
  const auto count = in.read<std::int32_t>("a member count");
  if (in.failed()) return nullptr;
  // Each member takes at least one byte of name length, and one of type when types are given.
  const std::size_t leastBytesPerMember = typed ? 2 : 1;
  if (count < 0 || static_cast<std::size_t>(count) > in.remaining() / leastBytesPerMember) {
    in.fail(errorAt(countAt, "member count " + std::to_string(count) + " does not fit in the " +
                                 std::to_string(in.remaining()) + " bytes left"));
    return nullptr;
  }
  // Grown as names arrive rather than sized from the count, so memory follows the bytes that are there.
  for (std::int32_t i = 0; i < count && !in.failed(); ++i) {
    info->members.push_back(MemberInfo{in.lengthPrefixedString("a member name"), {}, {}, {}, 0});
  }
  if (in.failed()) return nullptr;
  if (!refuseDuplicateNames(in, *info, countAt)) return nullptr;
  if (typed && !readMemberTypes(in, *info, table)) return nullptr;
  if (!system) {
    const std::size_t libraryAt = in.offset();
    info->libraryId = in.read<std::int32_t>("a library id");
    if (in.failed()) return nullptr;
    info->libraryName = libraryById(in, table, info->libraryId, libraryAt);
    if (!info->libraryName) return nullptr;
  }
  return info;
}

}  // namespace ys::nrbf
