// yedisoru-oturum, as the build runs it, on a file of pieces: the resource it writes reads back as the
// session record of the pieces, and pieces that do not join to the intended identifier stop it without
// writing anything or showing any piece.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <utility>
#include <vector>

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
  // Runs the tool on a pieces file of a made-up session, its lines `more` after the usual ones (an
  // empty `more` entry leaves out the usual line of that name); its exit status.
  int run(const std::vector<std::pair<std::string, std::string>>& more) {
    std::vector<std::pair<std::string, std::string>> lines = {{"session-a", "kimlik"},
                                                              {"session-b", "parca"},
                                                              {"ses-io", "-5"},
                                                              {"ses-iio", "60"},
                                                              {"ses-t", "/"},
                                                              {"ses-r", "r"},
                                                              {"ses-w", "ş"},
                                                              {"ses-c", "c"},
                                                              {"ses-a-id", "123456"},
                                                              {"ses-b-id", "789"},
                                                              {"expect", "kimlik/parca//123456-5ş60789"}};
    std::ofstream file(pieces, std::ios::binary | std::ios::trunc);
    file << "# made up\n\n";
    for (const auto& [name, value] : lines) {
      bool replaced = false;
      for (const auto& m : more) replaced = replaced || m.first == name;
      if (!replaced) file << name << "=" << value << "\n";
    }
    for (const auto& [name, value] : more)
      if (!value.empty()) file << (name.empty() ? "" : name + "=") << value << "\n";
    file.close();
    return runOn(pieces);
  }
  int runOn(const std::string& piecesFile) {
    const std::string tool = std::string(YEDISORU_BINARY_DIR) + "/tools/yedisoru-oturum/yedisoru-oturum";
    const std::string command =
        "'" + tool + "' --pieces '" + piecesFile + "' --output '" + output + "' 2>'" + folder + "/err'";
    const int raw = std::system(command.c_str());
    err = slurp(folder + "/err");
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  }

  const ys::test::TempFolder temp;
  const std::string folder = temp.path();
  const std::string pieces = folder + "/pieces.txt";
  const std::string output = folder + "/STRansfer/SRNow/7KRBilSession.bytes";
  std::string err;
};

TEST_F(YedisoruOturum, WritesTheSessionRecordThatJoinsToTheIntendedIdentifier) {
  ASSERT_EQ(run({}), 0) << err;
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
    std::vector<std::pair<std::string, std::string>> more;
    int status;
    const char* says;
  } cases[] = {
      {{{"expect", "kimlik/parca//123456-5ş60788"}},
       1,
       "29 bytes against the 29 bytes of expect, differing from byte 28"},
      {{{"expect", "kimlik"}}, 1, "against the 6 bytes of expect"},
      {{{"ses-t", "ab"}}, 2, "ses-t: not exactly one character"},
      {{{"ses-io", "1e3"}}, 2, "ses-io: not a 64-bit signed decimal number"},
      {{{"ses-a-id", "12345"}}, 2, "ses-a-id: not six decimal digits"},
      {{{"expect", ""}}, 2, "the pieces file lacks 'expect'"},
      {{{"", "kimlik"}}, 2, "line 14 of the pieces file: not NAME=VALUE"},
      {{{"sesion-a", "kimlik"}}, 2, "line 14 of the pieces file: unknown name 'sesion-a'"},
      {{{"session-a", "kimlik"}, {"ses-t", "/"}, {"ses-t", "kimlik"}},
       2,
       "line 14 of the pieces file: 'ses-t' again, after line 13"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.says);
    EXPECT_EQ(run(c.more), c.status);
    EXPECT_NE(err.find(c.says), std::string::npos) << err;
    EXPECT_EQ(err.find("kimlik"), std::string::npos) << "no piece is shown: " << err;
    EXPECT_FALSE(fs::exists(output));
  }
  EXPECT_EQ(runOn(folder + "/yok.txt"), 2);
  EXPECT_NE(err.find("--pieces: '" + folder + "/yok.txt' cannot be read"), std::string::npos) << err;
  EXPECT_FALSE(fs::exists(output));
}

// The build gives the tool the pieces in a file: the identifier is nowhere in the build's commands,
// which Ninja prints when one fails and the process list shows while it runs.
TEST_F(YedisoruOturum, TheBuildKeepsTheIdentifierOffEveryCommandLine) {
  const std::string build = std::string(YEDISORU_BINARY_DIR);
  const std::string buildPieces = build + "/tools/yedisoru-oturum/session-pieces.txt";
  ASSERT_TRUE(fs::exists(buildPieces));
  const std::string text = slurp(buildPieces);
  const std::size_t at = text.find("\nexpect=");
  ASSERT_NE(at, std::string::npos);
  const std::size_t from = at + std::string("\nexpect=").size();
  const std::string intended = text.substr(from, text.find('\n', from) - from);
  ASSERT_FALSE(intended.empty());
  EXPECT_EQ(runOn(buildPieces), 0) << err;
  for (const char* commands : {"/build.ninja", "/compile_commands.json"}) {
    if (!fs::exists(build + commands)) continue;
    EXPECT_TRUE(slurp(build + commands).find(intended) == std::string::npos)
        << commands << " holds the advert unit identifier (not shown)";
  }
}

}  // namespace
