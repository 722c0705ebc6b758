#include "game/save/record_shape.h"

namespace ys::game {

namespace {

std::string typeName(const nrbf::MemberInfo& member) {
  if (!member.binaryType) return "untyped";
  if (member.binaryType == nrbf::BinaryType::Primitive) return nrbf::name(*member.primitiveType);
  return nrbf::name(*member.binaryType);
}

std::string typeName(const ExpectedMember& member) {
  return member.primitiveType ? nrbf::name(*member.primitiveType) : "String";
}

bool hasType(const nrbf::MemberInfo& member, const ExpectedMember& expected) {
  if (expected.primitiveType) {
    return member.binaryType == nrbf::BinaryType::Primitive && member.primitiveType == expected.primitiveType;
  }
  return member.binaryType == nrbf::BinaryType::String;
}

}  // namespace

nrbf::Result<std::int32_t> versionOf(const nrbf::ClassObject& root, std::string_view className,
                                     std::int32_t current) {
  const std::string wanted(className);
  if (root.className() != className) {
    return nrbf::errorAt(root.offset, "the stream holds a " + root.className() + ", not a " + wanted);
  }
  const auto& found = root.info->members;
  const bool opensWithVersion = !found.empty() && found[0].name == kVersionMember &&
                                hasType(found[0], {kVersionMember, nrbf::PrimitiveType::Int32});
  if (!opensWithVersion) {
    return nrbf::errorAt(root.offset, wanted + " does not open with its version '" +
                                          std::string(kVersionMember) + "' (Int32)");
  }
  const auto version = std::get<std::int32_t>(std::get<nrbf::Primitive>(root.values[0]));
  if (version < 1) {
    return nrbf::errorAt(root.offset, wanted + " has version " + std::to_string(version) + ", not 1 or more");
  }
  if (version > current) {
    nrbf::Error newer = nrbf::errorAt(
        root.offset, wanted + " was written at version " + std::to_string(version) + " by a later release; " +
                         "this one reads up to version " + std::to_string(current));
    newer.unreadableNow = true;
    return newer;
  }
  return version;
}

nrbf::Status checkShape(const nrbf::ClassObject& root, std::string_view className,
                        std::span<const ExpectedMember> members) {
  const std::string wanted(className);
  if (root.className() != className) {
    return nrbf::errorAt(root.offset, "the stream holds a " + root.className() + ", not a " + wanted);
  }
  const auto& found = root.info->members;
  if (found.size() != members.size()) {
    return nrbf::errorAt(root.offset, wanted + " has " + std::to_string(found.size()) +
                                          " members in the stream, not " + std::to_string(members.size()));
  }
  for (std::size_t i = 0; i < members.size(); ++i) {
    if (found[i].name != members[i].name) {
      return nrbf::errorAt(root.offset, "member " + std::to_string(i + 1) + " of " + wanted + " is '" +
                                            found[i].name + "', not '" + std::string(members[i].name) + "'");
    }
    if (!hasType(found[i], members[i])) {
      return nrbf::errorAt(root.offset, "member '" + found[i].name + "' of " + wanted + " is " +
                                            typeName(found[i]) + ", not " + typeName(members[i]));
    }
  }
  return {};
}

}  // namespace ys::game
