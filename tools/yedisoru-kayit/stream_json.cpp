#include "tools/yedisoru-kayit/stream_json.h"

#include <cmath>

#include "platform/nrbf/utf8.h"

namespace ys::kayit {

namespace {

using Json = nlohmann::ordered_json;

template <class... Ts>
struct Overloaded : Ts... {
  using Ts::operator()...;
};
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

template <class Float>
Json floatJson(Float value) {
  // JSON has no NaN or infinities; they are shown by name.
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  return static_cast<double>(value);
}

Json primitiveJson(const nrbf::Primitive& value) {
  return std::visit(Overloaded{
                        [](bool b) -> Json { return b; },
                        [](char16_t unit) -> Json {
                          std::string text;
                          nrbf::appendUtf8(text, unit);  // the reader admits no lone surrogate
                          return text;
                        },
                        [](const nrbf::Decimal& decimal) -> Json { return decimal.text; },
                        [](float f) -> Json { return floatJson(f); },
                        [](double d) -> Json { return floatJson(d); },
                        [](nrbf::TimeSpan span) -> Json {
                          return {{"ticks", span.ticks}};
                        },
                        [](nrbf::DateTime date) -> Json {
                          return {{"ticks", date.ticks()}, {"kind", date.kind()}};
                        },
                        [](std::uint8_t byte) -> Json { return static_cast<unsigned>(byte); },
                        [](std::int8_t byte) -> Json { return static_cast<int>(byte); },
                        [](auto integer) -> Json { return integer; },
                    },
                    value);
}

std::string typeName(const nrbf::MemberInfo& member) {
  if (!member.binaryType) return "untyped";
  switch (*member.binaryType) {
    case nrbf::BinaryType::Primitive:
      return nrbf::name(*member.primitiveType);
    case nrbf::BinaryType::PrimitiveArray:
      return nrbf::name(*member.primitiveType) + "[]";
    case nrbf::BinaryType::SystemClass:
    case nrbf::BinaryType::Class:
      return member.typeName;
    default:
      return nrbf::name(*member.binaryType);
  }
}

Json memberJson(const nrbf::MemberInfo& member, const nrbf::Value& value) {
  Json out{{"name", member.name}, {"type", typeName(member)}};
  std::visit(Overloaded{
                 [&](const nrbf::Null&) {
                   out["value"] = nullptr;
                   out["record"] = "ObjectNull";
                 },
                 [&](const nrbf::Primitive& primitive) {
                   if (member.binaryType != nrbf::BinaryType::Primitive) {
                     out["valueType"] = nrbf::name(nrbf::typeOf(primitive));
                   }
                   out["value"] = primitiveJson(primitive);
                 },
                 [&](const nrbf::StringValue& string) {
                   out["value"] = *string.text;
                   out["id"] = string.objectId;
                   out["record"] = string.byReference ? "MemberReference" : "BinaryObjectString";
                 },
                 [&](const nrbf::ObjectRef& ref) {
                   out["object"] = ref.objectId;
                   out["record"] = ref.byReference ? "MemberReference" : "inline";
                 },
             },
             value);
  return out;
}

}  // namespace

Json toJson(const nrbf::Stream& stream) {
  Json objects = Json::array();
  for (const nrbf::ClassObject& object : stream.objects) {
    Json members = Json::array();
    for (std::size_t i = 0; i < object.values.size(); ++i) {
      members.push_back(memberJson(object.info->members[i], object.values[i]));
    }
    Json entry{{"id", object.objectId}, {"class", object.className()}};
    entry["library"] = object.info->libraryName ? Json(*object.info->libraryName) : Json(nullptr);
    entry["members"] = std::move(members);
    objects.push_back(std::move(entry));
  }
  const nrbf::Header& header = stream.header;
  return Json{
      {"header",
       {{"rootId", header.rootId},
        {"headerId", header.headerId},
        {"version", std::to_string(header.majorVersion) + "." + std::to_string(header.minorVersion)}}},
      {"root", stream.root().objectId},
      {"length", stream.length},
      {"objects", std::move(objects)}};
}

}  // namespace ys::kayit
