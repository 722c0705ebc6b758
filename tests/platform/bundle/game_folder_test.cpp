#include "platform/bundle/game_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

namespace ys::bundle {
namespace {

namespace fs = std::filesystem;

const std::vector<std::string> kNames{"A1.zeq", "B2.zeq", "C3.zeq"};
const std::string kAside = "onceki.ystasi";

using Folder = std::map<std::string, std::string>;

class GameFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    root = fs::temp_directory_path() / ("ys_bundle_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root);
    fs::create_directories(root / "here");
    fs::create_directories(root / "there");
  }
  void TearDown() override { fs::remove_all(root); }

  static void fill(const fs::path& folder, const Folder& files) {
    for (const auto& [name, text] : files) std::ofstream(folder / name, std::ios::binary) << text;
  }
  // Every file of the folder, the kept-aside bundle and strangers included.
  static Folder contents(const fs::path& folder) {
    Folder files;
    for (const auto& entry : fs::directory_iterator(folder)) {
      std::ifstream in(entry.path(), std::ios::binary);
      files[entry.path().filename().string()] = std::string(std::istreambuf_iterator<char>(in), {});
    }
    return files;
  }
  std::vector<std::uint8_t> bundleOf(const fs::path& folder) {
    auto members = collect(folder.string(), kNames);
    EXPECT_TRUE(members);
    return pack(members.value());
  }

  fs::path root;
};

TEST_F(GameFolder, ReplaceMakesTheFilesTheBundlesAndUndoGivesTheEarlierGameBack) {
  fill(root / "there", {{"A1.zeq", "their gold"}, {"B2.zeq", "their counts"}});
  fill(root / "here", {{"A1.zeq", "my gold"}, {"C3.zeq", "my categories"}, {"notes.txt", "not the game's"}});
  const Folder before = contents(root / "here");

  const auto replaced = replaceGame((root / "here").string(), kNames, bundleOf(root / "there"), kAside);
  ASSERT_TRUE(replaced) << replaced.error().message;
  EXPECT_EQ(replaced.value().before.size(), 2u);
  Folder now = contents(root / "here");
  EXPECT_EQ(now["A1.zeq"], "their gold");
  EXPECT_EQ(now["B2.zeq"], "their counts");
  EXPECT_EQ(now.count("C3.zeq"), 0u) << "a file the bundle lacks is not part of the game it brings";
  EXPECT_EQ(now["notes.txt"], "not the game's");

  const auto aside = readBundleFile((root / "here" / kAside).string());
  ASSERT_TRUE(aside);
  ASSERT_TRUE(replaceGame((root / "here").string(), kNames, aside.value(), kAside));
  now = contents(root / "here");
  now.erase(kAside);
  EXPECT_EQ(now, before);
}

TEST_F(GameFolder, ABadBundleChangesNothing) {
  fill(root / "here", {{"A1.zeq", "my gold"}, {kAside, "an earlier aside"}});
  const Folder before = contents(root / "here");
  auto bad = bundleOf(root / "here");
  bad[bad.size() / 2] ^= 0x10;
  for (const auto& bytes : {bad, std::vector<std::uint8_t>{}}) {
    const auto result = replaceGame((root / "here").string(), kNames, bytes, kAside);
    EXPECT_FALSE(result);
    EXPECT_EQ(contents(root / "here"), before);
  }
}

TEST_F(GameFolder, ABundleFileThatIsAFolderOrTooLargeIsRefusedBeforeItIsRead) {
  fs::create_directories(root / "paket.ystasi");
  fs::resize_file((std::ofstream(root / "big.ystasi"), root / "big.ystasi"), std::uintmax_t{10} << 20);
  const std::pair<const char*, const char*> cases[] = {
      {"paket.ystasi", "klasör"}, {"big.ystasi", "çok büyük"}, {"absent.ystasi", "bulunamadı"}};
  for (const auto& [name, message] : cases) {
    const auto read = readBundleFile((root / name).string());
    ASSERT_FALSE(read) << name;
    EXPECT_NE(read.error().message.find(message), std::string::npos) << read.error().message;
  }
}

}  // namespace
}  // namespace ys::bundle
