#include "platform/bundle/bundle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ys::bundle {
namespace {

const std::vector<std::string> kNames{"A1.zeq", "B2.zeq", "C3.zeq"};

// Two small files much like save files: a header repeated in each, a few bytes of values.
Members sampleGame() {
  using namespace std::string_literals;
  const std::string header = "\x00\x01\x00\x00\x00\xff\xff\xff\xff\x01\x00\x00\x00YediSoru, Version=1.0.0.0"s;
  Members members;
  for (int i = 0; i < 2; ++i) {
    std::vector<std::uint8_t> bytes(header.begin(), header.end());
    bytes.push_back(static_cast<std::uint8_t>(40 + i));
    members.push_back({kNames[static_cast<std::size_t>(i)], bytes});
  }
  return members;
}

TEST(Bundle, PacksToTheSameBytesAndBackAndIsSmallerThanItsFiles) {
  const Members game = sampleGame();
  const auto bytes = pack(game);
  EXPECT_EQ(bytes, pack(game));
  std::size_t raw = 0;
  for (const Member& m : game) raw += m.bytes.size();
  EXPECT_LT(bytes.size(), raw);
  const auto back = unpack(bytes, kNames);
  ASSERT_TRUE(back) << back.error().message;
  EXPECT_EQ(back.value(), game);
}

TEST(Bundle, TextFormRoundTripsAndTakesALinkOrACopyWithLineBreaks) {
  const auto bytes = pack(sampleGame());
  const std::string text = toText(bytes);
  EXPECT_EQ(text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_"),
            std::string::npos);
  for (const std::string& form :
       {text, "https://oyun.example/#" + text, text.substr(0, 10) + "\n  " + text.substr(10) + "\r\n"}) {
    const auto back = fromText(form);
    ASSERT_TRUE(back) << form;
    EXPECT_EQ(back.value(), bytes);
  }
  EXPECT_FALSE(fromText(text.substr(0, 5) + "=" + text.substr(5)));
  EXPECT_FALSE(fromText("ç" + text));
}

// Every kind of bad bundle is refused with its own message, never taken for a game.
TEST(Bundle, RefusesEveryKindOfBadBundleWithItsMessage) {
  const auto good = pack(sampleGame());
  auto newer = good;
  newer[4] = kFormatVersion + 1;
  auto otherGame = good;
  otherGame[0] = 'P', otherGame[1] = 'K';
  auto trailing = good;
  trailing.push_back(0);
  const std::vector<std::uint8_t> huge(std::size_t{10} << 20, 'Y');
  Members unknown = sampleGame();
  unknown.push_back({"YENI.zeq", {1, 2, 3}});
  Members hidden = sampleGame();
  hidden[0].name = "../A1.zeq";
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
    const char* message;
  };
  const std::vector<Case> cases{
      {"empty", {}, "Paket boş"},
      {"cut inside the magic", {good.begin(), good.begin() + 2}, "Paket eksik"},
      {"cut after the header", {good.begin(), good.begin() + 14}, "Paket eksik"},
      {"cut before the checksum's last byte", {good.begin(), good.end() - 1}, "Paket eksik"},
      {"another game's magic", otherGame, "Yedi Soru paketi değil"},
      {"a newer version", newer, "daha yeni bir sürümünde"},
      {"ten MiB", huge, "Paket çok büyük"},
      {"a byte after the end", trailing, "Paket bozuk"},
      {"an unknown member", pack(unknown), "tanımadığı bir kayıt var (YENI.zeq)"},
      {"a member with a folder in its name", pack(hidden), "Paket bozuk"},
      {"no members", pack({}), "hiç kayıt yok"},
  };
  for (const Case& c : cases) {
    const auto result = unpack(c.bytes, kNames);
    ASSERT_FALSE(result) << c.what;
    EXPECT_NE(result.error().message.find(c.message), std::string::npos)
        << c.what << ": " << result.error().message;
  }
}

TEST(Bundle, RefusesItCutAtEveryLengthAndWithAnyBitFlipped) {
  const auto good = pack(sampleGame());
  for (std::size_t length = 0; length < good.size(); ++length)
    EXPECT_FALSE(unpack(std::span(good).first(length), kNames)) << "cut at " << length;
  for (std::size_t at = 0; at < good.size(); ++at)
    for (int bit = 0; bit < 8; ++bit) {
      auto flipped = good;
      flipped[at] ^= static_cast<std::uint8_t>(1 << bit);
      EXPECT_FALSE(unpack(flipped, kNames)) << "bit " << bit << " of byte " << at;
    }
}

// A checksum can be made to match: the lengths inside must still hold, and a stream that would unpack
// to more than it says stops at what it said.
TEST(Bundle, RefusesAStreamLongerThanItsDeclaredSizeEvenWithAGoodChecksum) {
  auto forged = pack(sampleGame());
  forged[9] = static_cast<std::uint8_t>(forged[9] - 1);  // one byte less unpacked than the stream gives
  // Recompute the checksum over the changed header, as someone forging a bundle would.
  std::uint32_t c = 0xFFFFFFFFu;
  for (std::size_t i = 0; i + 4 < forged.size(); ++i) {
    c ^= forged[i];
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
  }
  c ^= 0xFFFFFFFFu;
  for (int i = 0; i < 4; ++i)
    forged[forged.size() - 4 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(c >> (8 * i));
  const auto result = unpack(forged, kNames);
  ASSERT_FALSE(result);
  EXPECT_NE(result.error().message.find("Paket bozuk"), std::string::npos);
}

}  // namespace
}  // namespace ys::bundle
