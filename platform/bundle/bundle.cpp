#include "platform/bundle/bundle.h"

#include <algorithm>
#include <array>

#include "platform/bundle/deflate.h"

namespace ys::bundle {

namespace {

constexpr std::array<std::uint8_t, 4> kMagic{'Y', 'S', 'T', 'A'};
constexpr std::size_t kVersionAt = 4;
constexpr std::size_t kTotalLengthAt = 5;
constexpr std::size_t kUnpackedLengthAt = 9;
constexpr std::size_t kHeaderBytes = 13;
constexpr std::size_t kChecksumBytes = 4;
constexpr std::size_t kMaxNameBytes = 64;

const std::array<std::uint32_t, 256>& crcTable() {
  static const auto table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  return table;
}

std::uint32_t crc32(std::span<const std::uint8_t> data) {
  std::uint32_t c = 0xFFFFFFFFu;
  for (std::uint8_t byte : data) c = crcTable()[(c ^ byte) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

void putU32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

std::uint32_t getU32(std::span<const std::uint8_t> bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (int i = 3; i >= 0; --i) value = (value << 8) | bytes[at + static_cast<std::size_t>(i)];
  return value;
}

// A name of the data folder's own files: no folder part, no hidden file, nothing a shell or a
// file system reads otherwise.
bool plainFileName(const std::string& name) {
  if (name.empty() || name.size() > kMaxNameBytes || name[0] == '.') return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' ||
           c == '_' || c == '-';
  });
}

Error refusal(const std::string& why) {
  return Error{why};
}

const char* const kDamaged = "Paket bozuk: içindeki baytlar yazıldığı gibi değil (dosya ya da kod değişmiş).";
const char* const kCutShort = "Paket eksik: dosya ya da kod yarıda kesilmiş; tamamını yeniden alın.";

// The members of an unpacked payload, strictly: every byte belongs to a member.
Result<Members> readMembers(std::span<const std::uint8_t> payload,
                            std::span<const std::string> acceptedNames) {
  Members members;
  std::size_t at = 0;
  while (at < payload.size()) {
    const std::size_t nameLength = payload[at++];
    if (payload.size() - at < nameLength + 4) return refusal(kDamaged);
    std::string name(payload.begin() + static_cast<std::ptrdiff_t>(at),
                     payload.begin() + static_cast<std::ptrdiff_t>(at + nameLength));
    at += nameLength;
    const std::size_t size = getU32(payload, at);
    at += 4;
    if (payload.size() - at < size || !plainFileName(name)) return refusal(kDamaged);
    if (std::find(acceptedNames.begin(), acceptedNames.end(), name) == acceptedNames.end())
      return refusal("Pakette bu oyunun tanımadığı bir kayıt var (" + name +
                     "): oyunun daha yeni bir sürümünden olabilir; önce oyunu güncelleyin.");
    if (std::any_of(members.begin(), members.end(), [&](const Member& m) { return m.name == name; }))
      return refusal(kDamaged);
    members.push_back({std::move(name),
                       {payload.begin() + static_cast<std::ptrdiff_t>(at),
                        payload.begin() + static_cast<std::ptrdiff_t>(at + size)}});
    at += size;
  }
  if (members.empty()) return refusal("Pakette hiç kayıt yok: taşınacak bir oyun içermiyor.");
  return members;
}

}  // namespace

std::vector<std::uint8_t> pack(const Members& members) {
  std::vector<std::uint8_t> payload;
  for (const Member& member : members) {
    payload.push_back(static_cast<std::uint8_t>(member.name.size()));
    payload.insert(payload.end(), member.name.begin(), member.name.end());
    putU32(payload, static_cast<std::uint32_t>(member.bytes.size()));
    payload.insert(payload.end(), member.bytes.begin(), member.bytes.end());
  }
  const std::vector<std::uint8_t> body = deflateRaw(payload);
  std::vector<std::uint8_t> out(kMagic.begin(), kMagic.end());
  out.push_back(kFormatVersion);
  putU32(out, static_cast<std::uint32_t>(kHeaderBytes + body.size() + kChecksumBytes));
  putU32(out, static_cast<std::uint32_t>(payload.size()));
  out.insert(out.end(), body.begin(), body.end());
  putU32(out, crc32(out));
  return out;
}

Result<Members> unpack(std::span<const std::uint8_t> bytes, std::span<const std::string> acceptedNames) {
  if (bytes.empty()) return refusal("Paket boş: dosyada ya da kodda hiç bayt yok.");
  if (bytes.size() > kMaxBundleBytes)
    return refusal("Paket çok büyük (" + std::to_string(bytes.size()) + " bayt; bir oyun en çok " +
                   std::to_string(kMaxBundleBytes) + " bayt tutar): bu bir Yedi Soru paketi değil.");
  const std::size_t magicSeen = std::min(bytes.size(), kMagic.size());
  if (!std::equal(kMagic.begin(), kMagic.begin() + static_cast<std::ptrdiff_t>(magicSeen), bytes.begin()))
    return refusal("Bu bir Yedi Soru paketi değil: başka bir oyunun ya da programın dosyası.");
  if (bytes.size() <= kVersionAt) return refusal(kCutShort);
  const std::uint8_t version = bytes[kVersionAt];
  if (version > kFormatVersion)
    return refusal("Bu paket oyunun daha yeni bir sürümünde yapılmış (paket sürümü " +
                   std::to_string(version) + "): önce bu cihazdaki oyunu güncelleyin.");
  if (version == 0) return refusal(kDamaged);
  if (bytes.size() < kHeaderBytes + kChecksumBytes) return refusal(kCutShort);
  const std::size_t total = getU32(bytes, kTotalLengthAt);
  if (bytes.size() < total) return refusal(kCutShort);
  if (bytes.size() > total) return refusal(kDamaged);
  if (crc32(bytes.first(total - kChecksumBytes)) != getU32(bytes, total - kChecksumBytes))
    return refusal(kDamaged);
  const std::size_t unpackedSize = getU32(bytes, kUnpackedLengthAt);
  if (unpackedSize > kMaxUnpackedBytes) return refusal(kDamaged);
  if (unpackedSize == 0) return readMembers({}, acceptedNames);
  const auto payload =
      inflateRaw(bytes.subspan(kHeaderBytes, total - kHeaderBytes - kChecksumBytes), unpackedSize);
  if (!payload) return refusal(kDamaged);
  return readMembers(*payload, acceptedNames);
}

std::string toText(std::span<const std::uint8_t> bytes) {
  static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
  std::string text;
  text.reserve((bytes.size() * 4 + 2) / 3);
  std::uint32_t bits = 0;
  int held = 0;
  for (std::uint8_t byte : bytes) {
    bits = (bits << 8) | byte;
    held += 8;
    while (held >= 6) {
      held -= 6;
      text.push_back(kAlphabet[(bits >> held) & 63]);
    }
  }
  if (held > 0) text.push_back(kAlphabet[(bits << (6 - held)) & 63]);
  return text;
}

Result<std::vector<std::uint8_t>> fromText(std::string_view text) {
  if (const std::size_t hash = text.rfind('#'); hash != std::string_view::npos) text.remove_prefix(hash + 1);
  std::vector<std::uint8_t> bytes;
  std::uint32_t bits = 0;
  int held = 0;
  for (char c : text) {
    int value = -1;
    if (c >= 'A' && c <= 'Z')
      value = c - 'A';
    else if (c >= 'a' && c <= 'z')
      value = c - 'a' + 26;
    else if (c >= '0' && c <= '9')
      value = c - '0' + 52;
    else if (c == '-')
      value = 62;
    else if (c == '_')
      value = 63;
    else if (c == ' ' || c == '\n' || c == '\r' || c == '\t')
      continue;
    if (value < 0)
      return refusal("Kod geçersiz: içinde koda ait olmayan bir karakter var; kodu yeniden kopyalayın.");
    // A code far longer than any bundle is refused as it is read, not after it has filled memory.
    if (bytes.size() > kMaxBundleBytes) break;
    bits = (bits << 6) | static_cast<std::uint32_t>(value);
    held += 6;
    if (held >= 8) {
      held -= 8;
      bytes.push_back(static_cast<std::uint8_t>(bits >> held));
    }
  }
  return bytes;
}

}  // namespace ys::bundle
