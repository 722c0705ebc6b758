// What the save manager does when the storage lets it down: a save file that is there but cannot be
// read is kept aside and its record starts afresh while the others load; a write that fails is logged,
// the game goes on, and the next write of that record tries again.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/nrbf/reader.h"
#include "tests/game/save/save_launch.h"

namespace ys::game {
namespace {

namespace fs = std::filesystem;
using testing::FreshDataFolder;
using testing::Launch;
using testing::SavedGame;

void writeBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

/// The persisted name of the first member of save id `kayitID`'s record.
std::string firstMemberOf(int kayitID) {
  switch (kayitID) {
    case 1:
      return KaynakKYon::shape().members[0].name;
    case 2:
      return KategoriBSayisiKYon::shape().members[0].name;
    case 3:
      return ArayuzAyarlariKYon::shape().members[0].name;
    case 4:
      return KategoriStatuKYon::shape().members[0].name;
    case 5:
      return SesKYon::shape().members[0].name;
    default:
      return AyarNesneleriKYon::shape().members[0].name;
  }
}

/// One way for a save file to be there and unreadable, made from the stream the file held.
struct Damage {
  const char* name;
  std::function<void(const std::string& path, int kayitID, const SavedGame& game)> apply;
};

const Damage kDamages[] = {
    {"empty", [](const std::string& path, int, const SavedGame&) { writeBytes(path, {}); }},
    {"cut short",
     [](const std::string& path, int id, const SavedGame& game) {
       auto bytes = game.stream(id);
       bytes.resize(bytes.size() / 2);
       writeBytes(path, bytes);
     }},
    {"no stream at all",
     [](const std::string& path, int, const SavedGame&) {
       const std::string text = "kayıt değil\n";
       writeBytes(path, std::vector<std::uint8_t>(text.begin(), text.end()));
     }},
    {"the record of another save id",
     [](const std::string& path, int id, const SavedGame& game) {
       writeBytes(path, game.stream(id % 6 + 1));
     }},
    {"its class with a member renamed",
     [](const std::string& path, int id, const SavedGame& game) {
       auto bytes = game.stream(id);
       const std::string first = firstMemberOf(id);
       auto at = std::search(bytes.begin(), bytes.end(), first.begin(), first.end());
       ASSERT_NE(at, bytes.end());
       *at = 'X';
       writeBytes(path, bytes);
     }},
    {"longer than any save",
     [](const std::string& path, int id, const SavedGame& game) {
       auto bytes = game.stream(id);
       bytes.resize(nrbf::kMaxStreamBytes + 1);
       writeBytes(path, bytes);
     }},
    {"a folder",
     [](const std::string& path, int, const SavedGame&) {
       fs::remove(path);
       fs::create_directory(path);
       std::ofstream(path + "/icinde.txt") << "kept with it";
     }},
    {"a link that leads nowhere",
     [](const std::string& path, int, const SavedGame&) {
       fs::remove(path);
       fs::create_symlink(path + ".gone", path);
     }},
};

/// What lies at a path, for comparing before and after: its kind, its bytes or link target or the
/// names inside it.
std::string describe(const std::string& path) {
  const auto status = fs::symlink_status(path);
  if (fs::is_symlink(status)) return "link to " + fs::read_symlink(path).string();
  if (fs::is_directory(status)) {
    std::string names = "folder:";
    // Appended piece by piece: g++ 12 warns falsely (-Wrestrict) about " " + std::string&&.
    for (const auto& e : fs::directory_iterator(path)) {
      names += ' ';
      names += e.path().filename().string();
    }
    return names;
  }
  if (!fs::exists(status)) return "nothing";
  auto bytes = files::readAll(path, std::size_t{4} << 20);
  return bytes ? "file of " + std::to_string(bytes.value().size()) + " bytes, hash " +
                     std::to_string(
                         std::hash<std::string>{}(std::string(bytes.value().begin(), bytes.value().end())))
               : "unreadable file";
}

using SaveFaults = testing::SaveManagerTest;

TEST_F(SaveFaults, AnUnreadableFileIsKeptAsideItsRecordStartsAfreshAndTheOthersLoad) {
  const SavedGame played = testing::playedGame();
  for (const Damage& damage : kDamages) {
    for (int id = 1; id <= 6; ++id) {
      SCOPED_TRACE(std::string(damage.name) + ", save id " + std::to_string(id));
      FreshDataFolder data;
      played.store(data.path());
      const std::string path = testing::savePath(data.path(), id);
      damage.apply(path, id, played);
      const std::string damaged = describe(path);
      const auto before = testing::contentsOf(data.path());

      Launch launch(data.path());
      const auto problems = launch.saveProblems();
      ASSERT_EQ(problems.size(), 1u);
      EXPECT_EQ(problems[0].rfind(
                    "save file '" + path + "' cannot be read, kept aside as '" + path + ".bozuk-1'", 0),
                0u)
          << problems[0];
      EXPECT_EQ(describe(path + ".bozuk-1"), damaged);
      EXPECT_TRUE(launch.scene.shown("/Canvas/Kategoriler")) << "the game started";

      // The other files are as they were; the looks and the sound are rewritten at every start.
      const auto after = testing::contentsOf(data.path());
      for (int other = 1; other <= 6; ++other) {
        if (other == id) continue;
        const std::string name = testing::fileNameOf(other) + 1;
        EXPECT_EQ(after.at(name).bytes, before.at(name).bytes) << name;
        if (other != 3 && other != 5) {
          EXPECT_EQ(after.at(name).inode, before.at(name).inode) << name;
        }
      }
      if (id != 3 && id != 5) {
        EXPECT_EQ(describe(path), "nothing") << "written again at its next change";
      }

      launch.writeAll();
      const SavedGame expected = played.withFirstLaunchRecord(id);
      for (int other = 1; other <= 6; ++other)
        EXPECT_EQ(files::readAll(testing::savePath(data.path(), other)).value(), expected.stream(other))
            << "save id " << other;
    }
  }
}

TEST_F(SaveFaults, AKeptFileTakesTheNextFreeNumberAndTheNextLaunchStartsClean) {
  testing::playedGame().store(folder.path());
  const std::string wallet = path(1);
  std::ofstream(wallet + ".bozuk-1") << "kept at an earlier launch";
  fs::create_directory(wallet + ".bozuk-2");
  writeBytes(wallet, {0x00, 0x01});
  {
    Launch launch(folder.path());
    ASSERT_EQ(launch.saveProblems().size(), 1u);
    EXPECT_NE(launch.saveProblems()[0].find("kept aside as '" + wallet + ".bozuk-3'"), std::string::npos);
    EXPECT_EQ(launch.kaynaklar.AltinPROP(), 0);
    EXPECT_EQ(launch.kaynaklar.kategoriAltinMetni->text, "0");
  }
  std::ifstream earlier(wallet + ".bozuk-1");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(earlier), {}), "kept at an earlier launch");
  EXPECT_TRUE(fs::is_directory(wallet + ".bozuk-2"));
  EXPECT_EQ(fs::file_size(wallet + ".bozuk-3"), 2u);

  Launch next(folder.path());
  EXPECT_EQ(next.saveProblems(), std::vector<std::string>{});
  EXPECT_EQ(next.kaynaklar.AltinPROP(), 0);
  EXPECT_EQ(next.kaynaklar.ElmasPROP(), 0);
  EXPECT_EQ(next.kategoriler.GenelKulturBaslatmaSayisi(), 2) << "the other records still load";
}

TEST_F(SaveFaults, AFailedWriteIsLoggedTheGameGoesOnAndTheNextWriteTriesAgain) {
  // A data folder whose parent is a regular file: no write can create a file there, even as root.
  const std::string blocker = folder.path() + "/dosya";
  std::ofstream(blocker) << "a file where a folder should be";
  const std::string data = blocker + "/veri";

  Launch launch(data);
  // Both writes of the start fail, once each, and the start goes on to its end.
  const auto problems = launch.saveProblems();
  ASSERT_EQ(problems.size(), 2u);
  EXPECT_EQ(problems[0].rfind("save id 3 not written: cannot replace '" + data + "/902HOAR3.zeq'", 0), 0u)
      << problems[0];
  EXPECT_EQ(problems[1].rfind("save id 5 not written: cannot replace '" + data + "/YMD2C7SI.zeq'", 0), 0u)
      << problems[1];
  EXPECT_EQ(launch.scene.logCount("True"), 1);
  EXPECT_EQ(launch.kaynaklar.kategoriAltinMetni->text, "0");
  EXPECT_TRUE(launch.scene.shown("/Canvas/Kategoriler"));

  launch.kaynaklar.AltinPROP(40);
  launch.kayit.VeriYaz(1);
  ASSERT_EQ(launch.saveProblems().size(), 3u);
  EXPECT_EQ(launch.saveProblems()[2].rfind("save id 1 not written: ", 0), 0u);
  EXPECT_EQ(launch.kaynaklar.AltinPROP(), 40) << "the value stays for the next write";

  // Once the folder can be written, the next write of the record lands, whole.
  fs::remove(blocker);
  fs::create_directories(data);
  launch.kayit.VeriYaz(1);
  EXPECT_EQ(launch.saveProblems().size(), 3u);
  EXPECT_EQ(testing::readBack<KaynakKYon>(data + "/G7O05T51.zeq").altinSRC, 40);
  EXPECT_EQ(testing::saveNamesIn(data), std::vector<std::string>{"G7O05T51.zeq"}) << "no temporary file left";
}

}  // namespace
}  // namespace ys::game
