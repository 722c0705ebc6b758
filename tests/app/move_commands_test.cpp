#include "app/move_commands.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>

#include "app/app_options.h"
#include "app/run_game.h"
#include "game/save/move_steps.h"
#include "platform/bundle/bundle.h"

namespace ys {
namespace {

namespace fs = std::filesystem;
using Folder = std::map<std::string, std::string>;

// A game played by the real scene: eight contests won and a category bought.
class MoveCommands : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    played = new fs::path(fs::temp_directory_path() / ("ys_move_played_" + std::to_string(::getpid())));
    fs::remove_all(*played);
    const std::string command =
        std::string(YEDISORU_BINARY_DIR) + "/app/yedisoru --headless --locale tr_TR --seed 7 --assets " +
        YEDISORU_SOURCE_DIR + "/assets --data-dir " + played->string() + " --script " + YEDISORU_SOURCE_DIR +
        "/tests/scenarios/categories_unlock.scn >/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
  }
  static void TearDownTestSuite() {
    fs::remove_all(*played);
    delete played;
  }
  void SetUp() override {
    root = fs::temp_directory_path() / ("ys_move_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root);
  }
  void TearDown() override { fs::remove_all(root); }

  struct Run {
    int code;
    std::string out, err;
  };
  static Run run(const fs::path& dataDir, std::vector<std::string> move) {
    std::vector<std::string> args{"yedisoru", "--headless", "--data-dir", dataDir.string()};
    args.insert(args.end(), move.begin(), move.end());
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    const auto parsed = parseAppOptions(static_cast<int>(argv.size()), argv.data());
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    const int code = runGame(std::get<AppOptions>(parsed));
    return {code, ::testing::internal::GetCapturedStdout(), ::testing::internal::GetCapturedStderr()};
  }
  static Folder contents(const fs::path& folder) {
    Folder files;
    for (const auto& entry : fs::directory_iterator(folder)) {
      if (!entry.is_regular_file()) continue;
      std::ifstream in(entry.path(), std::ios::binary);
      files[entry.path().filename().string()] = std::string(std::istreambuf_iterator<char>(in), {});
    }
    return files;
  }
  static Folder withoutAside(Folder files) {
    files.erase("onceki-oyun.ystasi");
    return files;
  }

  static fs::path* played;
  fs::path root;
};
fs::path* MoveCommands::played = nullptr;

TEST_F(MoveCommands, AnExportedGameImportsElsewhereByteForByteAndTheImportCanBeUndone) {
  const Folder game = contents(*played);
  ASSERT_EQ(game.count("G7O05T51.zeq"), 1u);
  const fs::path file = root / "oyun.ystasi";
  const Run exported = run(*played, {"--export", file.string()});
  ASSERT_EQ(exported.code, 0) << exported.err;
  // The six records and ours (statistics among them) of a played game: well inside what a QR code at
  // M carries.
  EXPECT_LT(fs::file_size(file), 1200u) << "a played game's save files in a bundle that fits a QR code at M";

  // The other device has a game of its own: a fresh start's files.
  const fs::path other = root / "other";
  fs::create_directories(other);
  std::ofstream(other / "G7O05T51.zeq", std::ios::binary) << game.at("G7O05T51.zeq").substr(0, 10);
  const Folder before = contents(other);
  const Run imported = run(other, {"--import", file.string()});
  ASSERT_EQ(imported.code, 0) << imported.err;
  EXPECT_THAT(imported.out, ::testing::MatchesRegex("Oyun alındı: bu cihazdaki oyun \\(.*\\) yerine 104 "
                                                    "altın, 2 kategori açık, 0 nesne, 57 soru geldi; .*\n"));
  EXPECT_EQ(withoutAside(contents(other)), game);

  const Run undone = run(other, {"--undo-import"});
  ASSERT_EQ(undone.code, 0) << undone.err;
  EXPECT_EQ(withoutAside(contents(other)), before);
}

TEST_F(MoveCommands, ABadBundleExitsTwoWithOneMessageAndChangesNothing) {
  const fs::path file = root / "oyun.ystasi";
  ASSERT_EQ(run(*played, {"--export", file.string()}).code, 0);
  std::string bytes = contents(root).at("oyun.ystasi");
  bytes[bytes.size() / 2] ^= 0x01;
  std::ofstream(root / "bozuk.ystasi", std::ios::binary) << bytes;
  fs::create_directories(root / "klasor.ystasi");
  const Folder before = contents(*played);
  for (const char* name : {"bozuk.ystasi", "klasor.ystasi", "yok.ystasi"}) {
    const Run refused = run(*played, {"--import", (root / name).string()});
    EXPECT_EQ(refused.code, 2) << name;
    EXPECT_THAT(refused.err, ::testing::MatchesRegex("yedisoru: [^\n]+\n")) << name;
    EXPECT_EQ(refused.out, "") << name;
    EXPECT_EQ(contents(*played), before) << name;
  }
  EXPECT_EQ(run(*played, {"--undo-import"}).code, 2) << "no import to undo";
}

TEST_F(MoveCommands, TheQrPictureReadsBackAsTheLinkWithTheGameAfterTheHash) {
  const fs::path png = root / "qr.png", file = root / "oyun.ystasi";
  ASSERT_EQ(run(*played, {"--export", file.string()}).code, 0);
  const Run refused = run(*played, {"--export-qr", png.string()});
  EXPECT_EQ(refused.code, 2) << "this build was given no web address";
  EXPECT_THAT(refused.err, ::testing::HasSubstr("YEDISORU_WEB_ADDRESS"));

  const std::string address = "https://oyun.example.org/yedisoru/";
  const Run made = run(*played, {"--export-qr", png.string(), "--web-address", address});
  ASSERT_EQ(made.code, 0) << made.err;
  EXPECT_THAT(made.out, ::testing::MatchesRegex("QR kodu .* yazıldı \\(sürüm ([1-3]?[0-9]|40), .*\n"));
  const std::string command = "zbarimg -q --raw '" + png.string() + "' 2>/dev/null";
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  std::string link;
  char buffer[4096];
  while (std::fgets(buffer, sizeof buffer, pipe.get())) link += buffer;
  std::ifstream in(file, std::ios::binary);
  const std::string bytes(std::istreambuf_iterator<char>(in), {});
  EXPECT_EQ(link, game::browserLink(address,
                                    bundle::toText(std::vector<std::uint8_t>(bytes.begin(), bytes.end()))) +
                      "\n");
}

}  // namespace
}  // namespace ys
