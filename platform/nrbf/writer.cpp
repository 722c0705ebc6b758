#include "platform/nrbf/writer.h"

#include <algorithm>
#include <limits>
#include <string_view>
#include <unordered_map>

#include "platform/nrbf/byte_sink.h"
#include "platform/nrbf/types.h"
#include "platform/nrbf/utf8.h"

namespace ys::nrbf {

namespace {

constexpr std::int32_t kRootId = 1;
constexpr std::int32_t kLibraryId = 2;
constexpr std::int32_t kFirstStringId = 3;

template <class... Ts>
struct Overloaded : Ts... {
  using Ts::operator()...;
};
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

void putRecordType(ByteSink& out, RecordType type) {
  out.put(static_cast<std::uint8_t>(type));
}

Error refusal(const std::string& what) {
  return Error{"cannot write the stream: " + what};
}

Status checkText(std::string_view text, const std::string& what) {
  if (text.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
    return refusal(what + " is too long");
  }
  if (!isValidUtf8(text)) return refusal(what + " is not valid UTF-8");
  return {};
}

Status putPrimitive(ByteSink& out, const Primitive& value, const std::string& memberName) {
  return std::visit(Overloaded{
                        [&](char16_t unit) -> Status {
                          std::string encoded;
                          if (!appendUtf8(encoded, unit))
                            return refusal("member '" + memberName + "' is a lone surrogate Char");
                          out.putBytes(encoded);
                          return {};
                        },
                        [&](const Decimal& decimal) -> Status {
                          if (!isDecimalText(decimal.text)) {
                            return refusal("member '" + memberName + "' holds '" + decimal.text +
                                           "', not a decimal number");
                          }
                          out.putLengthPrefixed(decimal.text);
                          return {};
                        },
                        [&](TimeSpan span) -> Status {
                          out.put(span.ticks);
                          return {};
                        },
                        [&](DateTime date) -> Status {
                          out.put(date.raw);
                          return {};
                        },
                        [&](auto plain) -> Status {
                          out.put(plain);
                          return {};
                        },
                    },
                    value);
}

Status checkNames(const SimpleObject& object) {
  if (auto status = checkText(object.className, "the class name"); !status) return status;
  if (auto status = checkText(object.libraryName, "the library name"); !status) return status;
  std::vector<std::string_view> names;
  for (const SimpleMember& member : object.members) {
    if (auto status = checkText(member.name, "a member name"); !status) return status;
    names.push_back(member.name);
  }
  std::sort(names.begin(), names.end());
  const auto twice = std::adjacent_find(names.begin(), names.end());
  if (twice != names.end()) return refusal("member '" + std::string(*twice) + "' is named twice");
  return {};
}

void putClassRecord(ByteSink& out, const SimpleObject& object) {
  putRecordType(out, RecordType::ClassWithMembersAndTypes);
  out.put(kRootId);
  out.putLengthPrefixed(object.className);
  out.put(static_cast<std::int32_t>(object.members.size()));
  for (const SimpleMember& member : object.members) out.putLengthPrefixed(member.name);
  // All binary types first, then the extra byte of each primitive member, as the format orders them.
  for (const SimpleMember& member : object.members) {
    const bool primitive = std::holds_alternative<Primitive>(member.value);
    out.put(static_cast<std::uint8_t>(primitive ? BinaryType::Primitive : BinaryType::String));
  }
  for (const SimpleMember& member : object.members) {
    if (const auto* primitive = std::get_if<Primitive>(&member.value)) {
      out.put(static_cast<std::uint8_t>(typeOf(*primitive)));
    }
  }
  out.put(kLibraryId);
}

}  // namespace

Result<std::vector<std::uint8_t>> write(const SimpleObject& object) {
  if (auto status = checkNames(object); !status) return status.error();
  if (object.members.size() >
      static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max() - kFirstStringId)) {
    return refusal("too many members");
  }

  ByteSink out;
  putRecordType(out, RecordType::SerializedStreamHeader);
  out.put(kRootId);
  out.put(std::int32_t{-1});  // HeaderId: no header objects
  out.put(std::int32_t{1});   // MajorVersion
  out.put(std::int32_t{0});   // MinorVersion

  putRecordType(out, RecordType::BinaryLibrary);
  out.put(kLibraryId);
  out.putLengthPrefixed(object.libraryName);

  putClassRecord(out, object);

  std::unordered_map<std::string_view, std::int32_t> stringIds;
  std::int32_t nextStringId = kFirstStringId;
  for (const SimpleMember& member : object.members) {
    if (const auto* primitive = std::get_if<Primitive>(&member.value)) {
      if (auto status = putPrimitive(out, *primitive, member.name); !status) return status.error();
      continue;
    }
    const auto& text = std::get<std::optional<std::string>>(member.value);
    if (!text) {
      putRecordType(out, RecordType::ObjectNull);
      continue;
    }
    if (auto status = checkText(*text, "member '" + member.name + "'"); !status) return status.error();
    // Equal strings share one string object, as the formatter does for one string instance.
    const auto [it, added] = stringIds.emplace(*text, nextStringId);
    if (!added) {
      putRecordType(out, RecordType::MemberReference);
      out.put(it->second);
      continue;
    }
    putRecordType(out, RecordType::BinaryObjectString);
    out.put(nextStringId++);
    out.putLengthPrefixed(*text);
  }

  putRecordType(out, RecordType::MessageEnd);
  return std::move(out.bytes());
}

}  // namespace ys::nrbf
