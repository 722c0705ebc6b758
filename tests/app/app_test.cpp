#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/app_folders.h"
#include "app/app_options.h"
#include "app/legacy_data.h"
#include "app/run_game.h"
#include "tests/support/temp_folder.h"

namespace ys {
namespace {

namespace fs = std::filesystem;

std::variant<AppOptions, int> parse(std::vector<std::string> args) {
  args.insert(args.begin(), "yedisoru");
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  return parseAppOptions(static_cast<int>(argv.size()), argv.data());
}

TEST(AppOptions, ReadsEveryOptionAndALaterOneWins) {
  const auto parsed =
      parse({"--headless", "--data-dir", "/d",       "--assets",    "/a",    "--seed",   "1", "--seed",
             "7",          "--locale",   "en_US",    "--log",       "l.txt", "--script", "-", "--ads-accept",
             "ids.txt",    "--window",   "720x1280", "--fullscreen"});
  ASSERT_TRUE(std::holds_alternative<AppOptions>(parsed));
  const AppOptions& o = std::get<AppOptions>(parsed);
  EXPECT_TRUE(o.headless);
  EXPECT_FALSE(o.offscreen);
  EXPECT_EQ(o.dataDir, "/d");
  EXPECT_EQ(o.assetsDir, "/a");
  EXPECT_EQ(o.seed, 7u);
  EXPECT_EQ(o.locale, "en_US");
  EXPECT_EQ(o.logFile, "l.txt");
  EXPECT_EQ(o.script, "-");
  EXPECT_EQ(o.adsAcceptFile, "ids.txt");
  EXPECT_EQ(o.windowWidth, 720);
  EXPECT_EQ(o.windowHeight, 1280);
  EXPECT_TRUE(o.fullscreen);

  const auto plain = std::get<AppOptions>(parse({}));
  EXPECT_FALSE(plain.seed.has_value()) << "no seed: a new game every launch";
  EXPECT_EQ(plain.windowWidth, 0);
}

TEST(AppOptions, AMistakeExitsTwoAndHelpExitsZero) {
  const std::vector<std::vector<std::string>> mistakes = {
      {"--headless", "--offscreen"},
      {"--window", "720"},
      {"--window", "0x1280"},
      {"--window", "720x"},
      {"--window", "720x1280x3"},
      {"--seed", "abc"},
      {"--bogus"},
      {"--script"},
  };
  for (const auto& args : mistakes) {
    ::testing::internal::CaptureStderr();
    ::testing::internal::CaptureStdout();
    const auto parsed = parse(args);
    ::testing::internal::GetCapturedStdout();
    const std::string err = ::testing::internal::GetCapturedStderr();
    ASSERT_TRUE(std::holds_alternative<int>(parsed)) << args[0];
    EXPECT_EQ(std::get<int>(parsed), 2) << args[0];
  }
  ::testing::internal::CaptureStdout();
  const auto help = parse({"--help"});
  EXPECT_THAT(::testing::internal::GetCapturedStdout(), ::testing::HasSubstr("--headless"));
  EXPECT_EQ(std::get<int>(help), 0);
}

TEST(AppOptions, AValueThatWouldQuietlyMeanSomethingElseIsRefusedWithItsReason) {
  const struct {
    std::vector<std::string> args;
    const char* message;
  } cases[] = {
      {{"--seed", "-1"}, "--seed: expected a whole number from 0 to 18446744073709551615, not '-1'\n"},
      {{"--seed", "18446744073709551616"},
       "--seed: expected a whole number from 0 to 18446744073709551615, not "},
      {{"--seed", "12345678901234567890123"},
       "--seed: expected a whole number from 0 to 18446744073709551615, not "},
      {{"--seed", "+7"}, "--seed: expected a whole number"},
      {{"--data-dir", ""}, "--data-dir: expected a folder, not an empty name\n"},
  };
  for (const auto& c : cases) {
    ::testing::internal::CaptureStderr();
    const auto parsed = parse(c.args);
    const std::string err = ::testing::internal::GetCapturedStderr();
    ASSERT_TRUE(std::holds_alternative<int>(parsed)) << c.args[1];
    EXPECT_EQ(std::get<int>(parsed), 2) << c.args[1];
    EXPECT_THAT(err, ::testing::StartsWith(c.message));
  }
  EXPECT_EQ(std::get<AppOptions>(parse({"--seed", "18446744073709551615"})).seed, 18446744073709551615u);
}

// Sets environment variables for one test and puts the old values back.
class EnvironmentTest : public ::testing::Test {
 protected:
  void set(const char* name, const char* value) {
    if (!saved_.count(name)) {
      const char* old = std::getenv(name);
      saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
    }
    if (value)
      ::setenv(name, value, 1);
    else
      ::unsetenv(name);
  }
  void TearDown() override {
    for (const auto& [name, value] : saved_) set(name.c_str(), value ? value->c_str() : nullptr);
  }
  std::map<std::string, std::optional<std::string>> saved_;
};

TEST_F(EnvironmentTest, DataFoldersFollowXdgDataHome) {
  set("XDG_DATA_HOME", "/x/data/");
  set("HOME", "/h");
  EXPECT_EQ(defaultDataFolder(), "/x/data/yedisoru");
  EXPECT_EQ(legacyDataFolder(), "/x/data/YediSoru/YediSoru");
  set("XDG_DATA_HOME", "");
  EXPECT_EQ(defaultDataFolder(), "/h/.local/share/yedisoru");
  set("XDG_DATA_HOME", nullptr);
  EXPECT_EQ(defaultDataFolder(), "/h/.local/share/yedisoru");
  EXPECT_EQ(legacyDataFolder(), "/h/.local/share/YediSoru/YediSoru");
  set("HOME", nullptr);
  EXPECT_EQ(defaultDataFolder(), std::nullopt);
  EXPECT_EQ(legacyDataFolder(), std::nullopt);
}

// The saves of a version that kept them in YediSoru/YediSoru come along once, and only into a folder
// that holds none of the game's own entries.
TEST(LegacyData, MovesTheGamesEntriesOnlyIntoAFolderWithoutThem) {
  const std::vector<std::string> saves = {"G7O05T51.zeq", "U27PNN03.zeq", "902HOAR3.zeq",
                                          "2125THY3.zeq", "YMD2C7SI.zeq", "3T50ANDZ.zeq"};
  struct Case {
    const char* name;
    std::vector<std::string> oldEntries, newEntries;  // "x/" is a folder
    std::vector<std::string> oldAfter, newAfter;
  };
  std::vector<std::string> all = saves;
  all.push_back("7KRBRes/SRNow/Session.zeqSes");
  const Case cases[] = {
      {"everything moves and the old folders go", all, {}, {}, all},
      {"a stranger's file stays behind",
       {"G7O05T51.zeq", "notlar.txt"},
       {},
       {"notlar.txt"},
       {"G7O05T51.zeq"}},
      {"a started new folder is kept as it is",
       {"G7O05T51.zeq"},
       {"U27PNN03.zeq"},
       {"G7O05T51.zeq"},
       {"U27PNN03.zeq"}},
      {"a new session folder is a start too", {"G7O05T51.zeq"}, {"7KRBRes/"}, {"G7O05T51.zeq"}, {"7KRBRes/"}},
      {"nothing old, nothing done", {}, {"kendi.txt"}, {}, {"kendi.txt"}},
  };
  for (const Case& c : cases) {
    const test::TempFolder root;
    const std::string legacy = root.path("YediSoru/YediSoru"), current = root.path("yedisoru");
    fs::create_directories(legacy);
    fs::create_directories(current);
    const auto put = [](const std::string& folder, const std::string& entry) {
      if (entry.back() == '/') return void(fs::create_directories(folder + "/" + entry));
      fs::create_directories(fs::path(folder + "/" + entry).parent_path());
      std::ofstream(folder + "/" + entry) << entry;
    };
    for (const auto& e : c.oldEntries) put(legacy, e);
    for (const auto& e : c.newEntries) put(current, e);
    EXPECT_TRUE(adoptLegacyData(legacy, current).move.ok()) << c.name;
    const auto files = [](const std::string& folder) {
      std::vector<std::string> found;
      if (!fs::exists(folder)) return found;
      for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string rel = fs::relative(entry.path(), folder).string();
        if (!entry.is_directory())
          found.push_back(rel);
        else if (fs::is_empty(entry.path()))
          found.push_back(rel + "/");
      }
      std::sort(found.begin(), found.end());
      return found;
    };
    auto sorted = [](std::vector<std::string> v) {
      std::sort(v.begin(), v.end());
      return v;
    };
    EXPECT_EQ(files(legacy), sorted(c.oldAfter)) << c.name;
    EXPECT_EQ(files(current), sorted(c.newAfter)) << c.name;
    if (c.oldAfter.empty() && !c.oldEntries.empty()) {
      EXPECT_FALSE(fs::exists(root.path("YediSoru"))) << c.name << ": the emptied old folders go";
    }
  }
}

// The old folder's saves and where each one is, for the moves below.
const std::vector<std::string> kOldEntries = {"G7O05T51.zeq", "U27PNN03.zeq", "902HOAR3.zeq", "2125THY3.zeq",
                                              "YMD2C7SI.zeq", "3T50ANDZ.zeq", "7KRBRes"};

void putOldEntries(const std::string& folder) {
  fs::create_directories(folder + "/7KRBRes/SRNow");
  std::ofstream(folder + "/7KRBRes/SRNow/Session.zeqSes") << "7KRBRes";
  for (std::size_t i = 0; i + 1 < kOldEntries.size(); ++i)
    std::ofstream(folder + "/" + kOldEntries[i]) << kOldEntries[i];
}

std::vector<std::string> namesIn(const std::string& folder) {
  std::vector<std::string> found;
  if (!fs::exists(folder)) return found;
  for (const auto& entry : fs::directory_iterator(folder)) found.push_back(entry.path().filename().string());
  std::sort(found.begin(), found.end());
  return found;
}

// A move killed at any point is finished by the next start: the mark goes down before the first entry
// moves, so a new folder holding some of the saves is known for a move under way, not a game of its own.
TEST(LegacyData, AMoveCutShortIsFinishedByTheNextStart) {
  auto all = kOldEntries;
  std::sort(all.begin(), all.end());
  for (std::size_t movedBefore = 0; movedBefore <= kOldEntries.size(); ++movedBefore) {
    SCOPED_TRACE(std::to_string(movedBefore) + " entries had moved");
    const test::TempFolder root;
    const std::string legacy = root.path("YediSoru/YediSoru"), current = root.path("yedisoru");
    putOldEntries(legacy);
    fs::create_directories(current);
    std::ofstream(current + kLegacyMoveMark) << legacy << "\n";
    for (std::size_t i = 0; i < movedBefore; ++i)
      fs::rename(legacy + "/" + kOldEntries[i], current + "/" + kOldEntries[i]);

    const LegacyAdoption adoption = adoptLegacyData(legacy, current);
    EXPECT_TRUE(adoption.move.ok());
    EXPECT_EQ(adoption.dataFolder, current);
    EXPECT_EQ(namesIn(current), all) << "every save in the new folder, and the mark gone";
    EXPECT_FALSE(fs::exists(root.path("YediSoru"))) << "the emptied old folders go";
    std::ifstream wallet(current + "/G7O05T51.zeq");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(wallet), {}), "G7O05T51.zeq") << "bytes kept";
  }
}

// A move the system refuses (the old folder on another file system) changes nothing in either folder:
// this run plays the old saves where they are, and the next start tries again, as often as it takes.
TEST(LegacyData, AFailedMoveLeavesBothFoldersAsTheyWereAndIsTriedAgain) {
  struct stat shm {
  }, tmp{};
  if (::stat("/dev/shm", &shm) != 0 || ::stat(fs::temp_directory_path().c_str(), &tmp) != 0 ||
      shm.st_dev == tmp.st_dev)
    GTEST_SKIP() << "no second file system at /dev/shm";
  const test::TempFolder root;
  const std::string other = "/dev/shm/ys_legacy_" + std::to_string(::getpid());
  const std::string legacy = other + "/YediSoru", current = root.path("yedisoru");
  fs::create_directories(legacy);
  fs::create_directories(current);
  putOldEntries(legacy);
  auto all = kOldEntries;
  std::sort(all.begin(), all.end());
  for (int start = 1; start <= 2; ++start) {
    SCOPED_TRACE("start " + std::to_string(start));
    const LegacyAdoption adoption = adoptLegacyData(legacy, current);
    ASSERT_FALSE(adoption.move.ok());
    EXPECT_EQ(adoption.move.error().message.rfind(
                  "Eski kayıtlar taşınamadı, bu oturum eski klasörden oynanıyor: cannot move '", 0),
              0u)
        << adoption.move.error().message;
    EXPECT_EQ(adoption.dataFolder, legacy) << "the player's saves are played";
    EXPECT_EQ(namesIn(legacy), all);
    EXPECT_EQ(namesIn(current), std::vector<std::string>{}) << "no mark left: the next start begins afresh";
  }
  // Once the folders share a file system, the move is made.
  const std::string near = root.path("YediSoru/YediSoru");
  fs::create_directories(near);
  for (const auto& name : kOldEntries)
    fs::copy(legacy + "/" + name, near + "/" + name, fs::copy_options::recursive);
  fs::remove_all(other);
  EXPECT_EQ(adoptLegacyData(near, current).dataFolder, current);
  EXPECT_EQ(namesIn(current), all);
}

TEST(AppFolders, TrailingSlashesAndMakingFolders) {
  EXPECT_EQ(withoutTrailingSlash("/a/b//"), "/a/b");
  EXPECT_EQ(withoutTrailingSlash("/"), "/");
  const fs::path root = fs::temp_directory_path() / ("ys_app_test_" + std::to_string(::getpid()));
  EXPECT_TRUE(ensureFolder((root / "a" / "b").string()));
  EXPECT_TRUE(fs::is_directory(root / "a" / "b"));
  std::ofstream(root / "file") << "x";
  EXPECT_FALSE(ensureFolder((root / "file" / "c").string()));
  fs::remove_all(root);
  EXPECT_EQ(packagedAssetsFolder(), std::string(YEDISORU_SOURCE_DIR) + "/assets")
      << "not installed: the source tree's assets";
}

class RunGameTest : public EnvironmentTest {
 protected:
  void SetUp() override {
    root = fs::temp_directory_path() / ("ys_run_game_" + std::to_string(::getpid()));
    fs::create_directories(root / "assets");
    std::ofstream(root / "assets" / "scene.json") << R"({"objects": [{"name": "Canvas", "image": {}}]})";
    std::ofstream(root / "ok.scn") << "frames 1\nexpect /Canvas active true\n";
    std::ofstream(root / "fails.scn") << "expect /Canvas active false\n";
  }
  void TearDown() override {
    fs::remove_all(root);
    EnvironmentTest::TearDown();
  }

  // Runs the game with `extra` after headless, the test's assets and data folder; exit code and stderr.
  std::pair<int, std::string> runWith(std::vector<std::string> extra) {
    std::vector<std::string> args = {"--headless", "--assets", (root / "assets").string(), "--data-dir",
                                     (root / "data" / "sub/").string()};
    args.insert(args.end(), extra.begin(), extra.end());
    const auto parsed = parse(args);
    ::testing::internal::CaptureStderr();
    const int code = runGame(std::get<AppOptions>(parsed));
    return {code, ::testing::internal::GetCapturedStderr()};
  }

  fs::path root;
};

TEST_F(RunGameTest, PlaysTheScriptAndExitsWithItsCode) {
  EXPECT_EQ(runWith({"--script", (root / "ok.scn").string()}).first, 0);
  EXPECT_TRUE(fs::is_directory(root / "data" / "sub")) << "the data folder is made";
  const auto [code, err] = runWith({"--script", (root / "fails.scn").string()});
  EXPECT_EQ(code, 1);
  EXPECT_THAT(err, ::testing::HasSubstr("line 1: expect /Canvas active false: active is true"));
}

TEST_F(RunGameTest, WhatCannotBeSetUpExitsTwoWithOneMessage) {
  fs::create_directories(root / "broken");
  std::ofstream(root / "broken" / "scene.json") << R"({"objects": [{"name": "Canvas", "widget": {}}]})";
  const std::string ok = (root / "ok.scn").string();
  struct Case {
    std::vector<std::string> args;
    const char* message;
  };
  const Case cases[] = {
      {{"--assets", (root / "yok").string(), "--script", ok}, "yedisoru: no scene at '"},
      {{"--assets", (root / "broken").string(), "--script", ok},
       "scene.json: object '/Canvas': key 'widget': unknown key"},
      {{"--locale", "xx_YY", "--script", ok}, "yedisoru: unknown locale 'xx_YY'"},
      {{"--ads-accept", (root / "yok.txt").string(), "--script", ok},
       "yedisoru: --ads-accept: cannot open '"},
      {{"--log", (root / "yok" / "log.txt").string(), "--script", ok}, "yedisoru: --log: '"},
      {{"--data-dir", (root / "ok.scn" / "data").string(), "--script", ok}, "cannot be made"},
      {{"--script", (root / "yok.scn").string()}, "yok.scn: the script cannot be read"},
  };
  for (const Case& c : cases) {
    const auto [code, err] = runWith(c.args);
    EXPECT_EQ(code, 2) << c.message;
    EXPECT_THAT(err, ::testing::HasSubstr(c.message));
  }
}

// The game's own scene writes save records and the session folder as it starts; a script that cannot
// be run is refused before the scene is loaded, so none of that happens.
TEST_F(RunGameTest, AScriptThatCannotRunLeavesTheDataFolderEmpty) {
  const std::string assets = packagedAssetsFolder();
  const fs::path data = root / "data" / "sub";
  auto contents = [&] {
    std::string names;
    if (fs::exists(data))
      for (const auto& entry : fs::recursive_directory_iterator(data))
        names += fs::relative(entry.path(), data).string() + " ";
    return names;
  };
  std::ofstream(root / "bad.scn") << "frames 1\nfly 3\n";
  std::ofstream(root / "runs.scn") << "frames 1\n";
  const struct {
    std::string script;
    const char* message;
  } refused[] = {
      {(root / "bad.scn").string(), "line 2: fly 3: unknown command 'fly'"},
      {(root / "yok.scn").string(), "yok.scn: the script cannot be read"},
  };
  for (const auto& c : refused) {
    const auto [code, err] = runWith({"--assets", assets, "--script", c.script});
    EXPECT_EQ(code, 2) << c.script;
    EXPECT_THAT(err, ::testing::HasSubstr(c.message));
    EXPECT_EQ(contents(), "") << c.script << ": the scene ran before the script was refused";
  }
  // The same scene under a script that runs does write there, so the check above can see it.
  const auto [code, err] = runWith({"--assets", assets, "--script", (root / "runs.scn").string()});
  EXPECT_EQ(code, 0) << err;
  EXPECT_NE(contents(), "");
}

TEST_F(RunGameTest, EachBadInputEndsWithItsMessageAndExitTwo) {
  fs::create_directories(root / "huge");
  std::ofstream(root / "huge" / "scene.json")
      << R"({"objects": [{"name": "Canvas", "text": {"size": 1e400}}]})";
  std::ofstream(root / "long_line.scn")
      << "frames 1\nexpect /Canvas text \"" << std::string(20000, 'a') << "\"\n";
  std::ofstream(root / "nested.scn") << "expect-log~ \"" << std::string(100, '(') << std::string(100, ')')
                                     << "\" 0\n";
  fs::create_directories(root / "folder.scn");
  // A pattern of 4000 two-byte letters: over the patterns' limit, within the lines'.
  std::string letters;
  for (int i = 0; i < 4000; ++i) letters += "ğ";
  std::ofstream(root / "long_pattern.scn") << "expect-log~ \"" << letters << "\" 0\n";
  // A comment of two-byte letters over the lines' limit: quoted to its 40th byte, back to a letter.
  std::ofstream(root / "long_letters.scn") << "#" << letters << letters.substr(0, 400) << "\n";
  const struct {
    std::vector<std::string> args;
    std::string message;
  } cases[] = {
      {{"--assets", (root / "huge").string(), "--script", (root / "ok.scn").string()},
       "scene.json: object '/Canvas': key 'text.size': the number is out of range"},
      {{"--script", "/dev/zero"}, "/dev/zero: the script is longer than 4194304 bytes"},
      {{"--script", (root / "long_line.scn").string()},
       "line 2: longer than 8192 bytes (it begins 'expect /Canvas text \"aaaaaaaaaaaaaaaaaaa...')"},
      {{"--script", (root / "long_letters.scn").string()},
       "line 1: longer than 8192 bytes (it begins '#" + letters.substr(0, 38) + "...')"},
      {{"--script", (root / "nested.scn").string()}, "groups nested more than 50 deep"},
      // The line quoted to its 80th byte, back to the letter that byte would split; the pattern to 40.
      {{"--script", (root / "long_pattern.scn").string()},
       "line 1: expect-log~ \"" + letters.substr(0, 66) + "...: bad regular expression \"" +
           letters.substr(0, 40) + "...\": longer than 1000 bytes"},
      {{"--script", (root / "folder.scn").string()}, "folder.scn: the script cannot be read: it is a folder"},
      {{"--ads-accept", root.string(), "--script", (root / "ok.scn").string()},
       "--ads-accept: cannot read '" + root.string() + "': it is not a regular file"},
  };
  for (const auto& c : cases) {
    const auto [code, err] = runWith(c.args);
    EXPECT_EQ(code, 2) << c.message;
    EXPECT_THAT(err, ::testing::HasSubstr(c.message));
    EXPECT_LT(err.size(), 1000u) << "the message quotes no long input whole";
  }
}

TEST_F(RunGameTest, AByteOrderMarkBeforeTheScriptIsSkipped) {
  std::ofstream(root / "bom.scn") << "\xEF\xBB\xBF"
                                  << "frames 1\nexpect /Canvas active true\n";
  const auto [code, err] = runWith({"--script", (root / "bom.scn").string()});
  EXPECT_EQ(code, 0) << err;
}

TEST_F(RunGameTest, ADumpWritesBytesThatAreNotUtf8AsReplacements) {
  // The session file that cannot be read is logged with its path, which holds a byte that is no UTF-8.
  const fs::path data = root / "veri\xFF";
  fs::create_directories(data / "7KRBRes" / "SRNow");
  std::ofstream(data / "7KRBRes" / "SRNow" / "Session.zeqSes") << "not a record";
  std::ofstream(root / "dump.scn") << "frames 1\ndump " << (root / "dump.json").string() << "\n";
  ::testing::internal::CaptureStderr();
  const auto parsed =
      parse({"--headless", "--data-dir", data.string(), "--script", (root / "dump.scn").string()});
  const int code = runGame(std::get<AppOptions>(parsed));
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(code, 0) << err;
  std::ifstream in(root / "dump.json", std::ios::binary);
  const std::string dumped((std::istreambuf_iterator<char>(in)), {});
  EXPECT_THAT(dumped,
              ::testing::HasSubstr("Oturum dosyası okunamadı: " + root.string() + "/veri\xEF\xBF\xBD/"));
}

// A second launch on the data folder of a game that runs is refused, without writing there; once the
// first is killed, whatever way, the folder is free again.
TEST_F(RunGameTest, ASecondLaunchIsRefusedWhileTheFirstRunsAndAllowedAfterItWasKilled) {
  const std::string data = (root / "data" / "sub").string();
  fs::create_directories(data);
  int script[2];
  ASSERT_EQ(::pipe(script), 0);
  const pid_t first = ::fork();
  ASSERT_GE(first, 0);
  if (first == 0) {
    ::dup2(script[0], 0);
    ::close(script[1]);
    const std::string game = std::string(YEDISORU_BINARY_DIR) + "/app/yedisoru";
    ::execl(game.c_str(), game.c_str(), "--headless", "--assets", (root / "assets").string().c_str(),
            "--data-dir", data.c_str(), "--script", "-", static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(script[0]);
  // More than a pipe holds: once written, the first launch is reading its script, so it has its lock.
  const std::string comments(std::size_t{256} << 10, '#');
  std::string text;
  for (std::size_t i = 0; i < comments.size(); i += 64) text += comments.substr(i, 63) + "\n";
  ASSERT_EQ(::write(script[1], text.data(), text.size()), static_cast<ssize_t>(text.size()));

  const auto before = fs::directory_iterator(data) == fs::directory_iterator() ? "" : "something";
  const auto [refused, err] = runWith({"--script", (root / "ok.scn").string()});
  EXPECT_EQ(refused, 3);
  EXPECT_EQ(err,
            "yedisoru: Yedi Soru zaten açık: aynı veri klasöründe aynı anda yalnızca bir oyun çalışabilir. "
            "Açık olan oyunu kullanın ya da kapatıp yeniden başlatın.\n");
  EXPECT_EQ(fs::directory_iterator(data) == fs::directory_iterator() ? "" : "something", before)
      << "the refused launch wrote nothing";

  ASSERT_EQ(::kill(first, SIGKILL), 0);
  int status = 0;
  ASSERT_EQ(::waitpid(first, &status, 0), first);
  EXPECT_TRUE(WIFSIGNALED(status)) << "the first launch was still running when it was killed";
  ::close(script[1]);
  const auto [allowed, err2] = runWith({"--script", (root / "ok.scn").string()});
  EXPECT_EQ(allowed, 0) << err2;
}

TEST_F(RunGameTest, WithoutADataDirTheDefaultFolderIsMade) {
  set("XDG_DATA_HOME", (root / "xdg").string().c_str());
  const auto parsed =
      parse({"--headless", "--assets", (root / "assets").string(), "--script", (root / "ok.scn").string()});
  EXPECT_EQ(runGame(std::get<AppOptions>(parsed)), 0);
  EXPECT_TRUE(fs::is_directory(root / "xdg" / "yedisoru"));
}

// A player of the version before: the saves in the old place are the ones the game plays with.
TEST_F(RunGameTest, ThePlayersOldSavesAreMovedAndRead) {
  set("XDG_DATA_HOME", (root / "xdg").string().c_str());
  const fs::path legacy = root / "xdg" / "YediSoru" / "YediSoru";
  fs::create_directories(legacy);
  fs::copy(std::string(YEDISORU_SOURCE_DIR) + "/tests/scenarios/fixtures/kayitli_oyuncu", legacy);
  std::ofstream(root / "wallet.scn") << "wait 3.5\nclick @SCOnYukleyici.baslatBTN\n"
                                        "expect @SCKaynaklar.kategoriAltinMetni text \"12.345\"\n";
  const auto parsed = parse({"--headless", "--locale", "tr_TR", "--script", (root / "wallet.scn").string()});
  ::testing::internal::CaptureStdout();
  const int code = runGame(std::get<AppOptions>(parsed));
  ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(code, 0);
  EXPECT_TRUE(fs::is_regular_file(root / "xdg" / "yedisoru" / "G7O05T51.zeq"));
  EXPECT_FALSE(fs::exists(root / "xdg" / "YediSoru"));
}

}  // namespace
}  // namespace ys
