#include "platform/nrbf/primitive_reader.h"

namespace ys::nrbf {

std::optional<PrimitiveType> readPrimitiveType(ByteCursor& in, const std::string& memberName) {
  const std::size_t at = in.offset();
  const auto byte = in.read<std::uint8_t>("a primitive type");
  if (in.failed()) return std::nullopt;
  const auto type = primitiveTypeFromByte(byte);
  if (!type) {
    in.fail(errorAt(at, "'" + memberName + "' has primitive type " + std::to_string(byte) +
                            ", which is not a value type (1 to 16, not 4)"));
  }
  return type;
}

Primitive readPrimitive(ByteCursor& in, PrimitiveType type) {
  const std::size_t at = in.offset();
  switch (type) {
    case PrimitiveType::Boolean: {
      const auto byte = in.read<std::uint8_t>("a Boolean");
      if (byte > 1) in.fail(errorAt(at, "a Boolean of " + std::to_string(byte) + ", neither 0 nor 1"));
      return byte == 1;
    }
    case PrimitiveType::Byte:
      return in.read<std::uint8_t>("a Byte");
    case PrimitiveType::Char:
      return in.utf8Char("a Char");
    case PrimitiveType::Decimal: {
      Decimal value{in.lengthPrefixedString("a Decimal")};
      if (!in.failed() && !isDecimalText(value.text)) {
        in.fail(errorAt(at, "the Decimal '" + value.text + "' is not a decimal number"));
      }
      return value;
    }
    case PrimitiveType::Double:
      return in.read<double>("a Double");
    case PrimitiveType::Int16:
      return in.read<std::int16_t>("an Int16");
    case PrimitiveType::Int32:
      return in.read<std::int32_t>("an Int32");
    case PrimitiveType::Int64:
      return in.read<std::int64_t>("an Int64");
    case PrimitiveType::SByte:
      return in.read<std::int8_t>("an SByte");
    case PrimitiveType::Single:
      return in.read<float>("a Single");
    case PrimitiveType::TimeSpan:
      return TimeSpan{in.read<std::int64_t>("a TimeSpan")};
    case PrimitiveType::DateTime:
      return DateTime{in.read<std::uint64_t>("a DateTime")};
    case PrimitiveType::UInt16:
      return in.read<std::uint16_t>("a UInt16");
    case PrimitiveType::UInt32:
      return in.read<std::uint32_t>("a UInt32");
    case PrimitiveType::UInt64:
      return in.read<std::uint64_t>("a UInt64");
  }
  return false;
}

}  // namespace ys::nrbf
