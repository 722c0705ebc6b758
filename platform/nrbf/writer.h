#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/nrbf/primitive.h"
#include "platform/nrbf/result.h"

namespace ys::nrbf {

// A member value the writer can put in a single-object stream: a primitive, or a string that may be
// absent (null).
using SimpleValue = std::variant<Primitive, std::optional<std::string>>;

struct SimpleMember {
  std::string name;
  SimpleValue value;
};

// One class object whose members are primitives or strings: the only shape the writer produces.
struct SimpleObject {
  std::string className;
  std::string libraryName;
  std::vector<SimpleMember> members;
};

// Writes `object` as a whole stream laid out the way .NET's formatter lays out such an object: header
// (root 1), BinaryLibrary 2, ClassWithMembersAndTypes 1, the values in member order, MessageEnd. Each
// new string becomes a string object numbered 3, 4, ... in member order; a string equal to an earlier
// one becomes a MemberReference to it; an absent one, ObjectNull. Refuses what cannot be written: text
// that is not UTF-8, a lone surrogate Char, a Decimal that is not a decimal number, a name used twice.
Result<std::vector<std::uint8_t>> write(const SimpleObject& object);

}  // namespace ys::nrbf
