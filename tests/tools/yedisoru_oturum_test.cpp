// yedisoru-oturum, as the build runs it: the resource it writes reads back as the session record of the
// pieces, and pieces that do not join to the intended identifier stop it without writing anything or
// showing any piece.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include <stdlib.h>
#include <sys/wait.h>

#include "game/ads/advert_unit_id.h"
#include "game/ads/gcrw_parametre.h"
#include "game/save/record_shape.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class YedisoruOturum : public testing::Test {
 protected:
  // Runs the tool with the pieces of a made-up session plus `more`; its exit status.
  int run(const std::string& more) {
    const std::string tool = std::string(YEDISORU_BINARY_DIR) + "/tools/yedisoru-oturum/yedisoru-oturum";
    const std::string command = "'" + tool +
                                "' --session-a kimlik --session-b parca --ses-io -5 --ses-iio 60 " +
                                "--ses-t / --ses-r r --ses-w ş --ses-c c --ses-a-id 123456 --ses-b-id 789 " +
                                more + " --output '" + output + "' 2>'" + folder + "/err'";
    const int raw = std::system(command.c_str());
    err = slurp(folder + "/err");
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  }

  const ys::test::TempFolder temp;
  const std::string folder = temp.path();
  const std::string output = folder + "/STRansfer/SRNow/7KRBilSession.bytes";
  std::string err;
};

TEST_F(YedisoruOturum, WritesTheSessionRecordThatJoinsToTheIntendedIdentifier) {
  ASSERT_EQ(run("--expect 'kimlik/parca//123456-5ş60789'"), 0) << err;
  const std::string bytes = slurp(output);
  const auto record =
      ys::game::readRecord<ys::game::GCRWParametre>(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
  ASSERT_TRUE(record) << record.error().message;
  EXPECT_EQ(record.value().sessionAParam, "kimlik");
  EXPECT_EQ(record.value().sessionCParam, std::nullopt) << "a piece not given is absent";
  EXPECT_EQ(record.value().sesR, u'r');
  EXPECT_EQ(ys::game::joinAdvertUnitId(record.value(), "123456", "789"), "kimlik/parca//123456-5ş60789");
}

TEST_F(YedisoruOturum, RefusesWhatWouldNotGiveTheIdentifierAndWritesNothing) {
  const struct {
    const char* more;
    int status;
    const char* says;
  } cases[] = {
      {"--expect 'kimlik/parca//123456-5ş60788'", 1,
       "29 bytes against the 29 bytes of --expect, differing from byte 28"},
      {"--expect kimlik", 1, "against the 6 bytes of --expect"},
      {"--expect x --ses-t ab", 2, "--ses-t: not exactly one character"},
      {"--expect x --ses-io 1e3", 2, "--ses-io: not a 64-bit signed decimal number"},
      {"--expect x --ses-a-id 12345", 2, "--ses-a-id: not six decimal digits"},
      {"", 2, "--expect is required"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.more);
    EXPECT_EQ(run(c.more), c.status);
    EXPECT_NE(err.find(c.says), std::string::npos) << err;
    EXPECT_EQ(err.find("kimlik"), std::string::npos) << "no piece is shown: " << err;
    EXPECT_FALSE(fs::exists(output));
  }
}

}  // namespace
