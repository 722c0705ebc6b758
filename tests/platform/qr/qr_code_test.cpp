#include "platform/qr/qr_code.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>

namespace ys::qr {
namespace {

namespace fs = std::filesystem;

// What zbarimg reads from the PNG at `path`, without its closing line break.
std::string decode(const fs::path& path) {
  const std::string command = "zbarimg -q --raw '" + path.string() + "' 2>/dev/null";
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  std::string out;
  char buffer[4096];
  while (pipe && std::fgets(buffer, sizeof buffer, pipe.get())) out += buffer;
  while (!out.empty() && out.back() == '\n') out.pop_back();
  return out;
}

TEST(QrCode, APictureOfTheCodeReadsBackAsTheLinkAndTheVersionGrowsWithItsLength) {
  const fs::path png = fs::temp_directory_path() / ("ys_qr_" + std::to_string(::getpid()) + ".png");
  struct Case {
    std::size_t codeLength;
    int version;  // the smallest at M for a link of that length in byte mode
  };
  // 32 characters of address, '#', then the code: 33 + 180 fits version 10 at M (213 bytes), 33 + 600
  // version 20 (666 bytes; 19 holds 614).
  for (const Case c : {Case{180, 10}, Case{600, 20}}) {
    const std::string link = "https://oyun.example.org/yedisor#" + std::string(c.codeLength, 'x');
    const auto code = encode(link);
    ASSERT_TRUE(code) << code.error().message;
    EXPECT_EQ(code.value().version, c.version);
    EXPECT_EQ(code.value().size, 17 + 4 * c.version);
    const auto bytes = toPng(code.value(), 4);
    std::ofstream(png, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    EXPECT_EQ(decode(png), link);
  }
  fs::remove(png);
}

TEST(QrCode, TextBeyondTheLargestCodeIsRefusedWithItsLength) {
  const auto code = encode(std::string(2332, 'x'));
  ASSERT_FALSE(code);
  EXPECT_NE(code.error().message.find("2332 karakter"), std::string::npos);
}

}  // namespace
}  // namespace ys::qr
