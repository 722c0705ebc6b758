// The start-up on a device's data folder: the first run makes the game's folders and copies the
// packaged session resource; later runs leave a session file that is there as it is, read it with
// whatever changes it has, and bring back one that has gone.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "game/ads/gcrw_parametre.h"
#include "game/save/record_shape.h"
#include "platform/files/files.h"
#include "tests/game/ads/session_launch.h"
#include "tests/game/real_scene.h"

namespace ys::game {
namespace {

using testing::FreshDataFolder;
using testing::SessionLaunch;

const std::string kFolder = "/7KRBRes";
const std::string kSessionFile = kFolder + "/SRNow/Session.zeqSes";
const std::string kFirstRunLine = "Klasörler Oluşturuldu!";

std::vector<std::uint8_t> contentOf(const std::string& path) {
  return files::readAll(path).value();
}

std::vector<std::uint8_t> packagedResource() {
  return contentOf(testing::generatedAssetsFolder() + "/STRansfer/SRNow/7KRBilSession.bytes");
}

int count(const SessionLaunch& launch, const std::string& line) {
  return static_cast<int>(launch.logLinesStartingWith(line).size());
}

TEST(StartUp, TheFirstRunMakesTheFoldersLogsOnceAndCopiesThePackagedResource) {
  FreshDataFolder folder;
  const SessionLaunch launch(folder.path());
  EXPECT_TRUE(files::folderExists(folder.path() + kFolder + "/SRNow"));
  EXPECT_TRUE(contentOf(folder.path() + kSessionFile) == packagedResource())
      << "the session file is not the packaged resource (its bytes are not shown)";
  EXPECT_EQ(count(launch, kFirstRunLine), 1);
  ASSERT_EQ(launch.adverts.unitIds.size(), 1u);
  EXPECT_TRUE(launch.adverts.unitIds[0].has_value()) << "read in the same start-up";
}

TEST(StartUp, ALaterRunKeepsAChangedSessionFileAndReadsItsChanges) {
  FreshDataFolder folder;
  { const SessionLaunch firstRun(folder.path()); }
  GCRWParametre changed = readRecord<GCRWParametre>(contentOf(folder.path() + kSessionFile)).value();
  changed.sessionAParam = "degisti";
  const auto changedBytes = writeRecord(changed).value();
  std::ofstream(folder.path() + kSessionFile, std::ios::binary)
      .write(reinterpret_cast<const char*>(changedBytes.data()), changedBytes.size());

  const SessionLaunch later(folder.path());
  EXPECT_EQ(count(later, kFirstRunLine), 0);
  EXPECT_TRUE(contentOf(folder.path() + kSessionFile) == changedBytes)
      << "the changed session file was replaced (its bytes are not shown)";
  ASSERT_EQ(later.adverts.unitIds.size(), 1u);
  ASSERT_TRUE(later.adverts.unitIds[0].has_value());
  EXPECT_EQ(later.adverts.unitIds[0]->rfind("degisti/", 0), 0u) << "the changed piece leads the identifier";
}

TEST(StartUp, ASessionFileThatHasGoneIsCopiedAgainWithoutTheFirstRunLine) {
  // The sub-folder alone would say "not the first run"; without the file no advert would ever load.
  for (const char* left : {"/7KRBRes/SRNow", "/7KRBRes"}) {
    SCOPED_TRACE(left);
    FreshDataFolder folder;
    ASSERT_TRUE(files::createFolder(folder.path() + left));
    const SessionLaunch launch(folder.path());
    EXPECT_TRUE(contentOf(folder.path() + kSessionFile) == packagedResource())
        << "the session file is not the packaged resource (its bytes are not shown)";
    EXPECT_EQ(count(launch, kFirstRunLine), 0);
    ASSERT_EQ(launch.adverts.unitIds.size(), 1u);
    EXPECT_TRUE(launch.adverts.unitIds[0].has_value());
  }
}

TEST(StartUp, APackageWithoutTheSessionResourceSaysSoAndRequestsGoWithoutId) {
  FreshDataFolder folder;
  const SessionLaunch launch(folder.path(), /*withSessionResource=*/false);
  EXPECT_EQ(launch.logLinesStartingWith("Oturum kaynağı pakette yok: "),
            std::vector<std::string>{"Oturum kaynağı pakette yok: STRansfer/SRNow/7KRBilSession"});
  EXPECT_TRUE(files::folderExists(folder.path() + kFolder + "/SRNow"));
  EXPECT_FALSE(files::fileExists(folder.path() + kSessionFile));
  ASSERT_EQ(launch.adverts.unitIds.size(), 1u);
  EXPECT_FALSE(launch.adverts.unitIds[0].has_value()) << "the request carries an id (not shown)";
  EXPECT_TRUE(launch.logLinesStartingWith("Oturum dosyası okunamadı").empty())
      << "a missing file is no error";
}

TEST(StartUp, ALinkedSubFolderIsRefusedWithOneLineAndNothingIsMadeWhereItLeads) {
  struct Case {
    const char* name;
    const char* linked;  // the sub-folder that is a link
    bool targetExists;
  };
  const Case cases[] = {
      {"the game's folder to a folder", "/7KRBRes", true},
      {"the game's folder to nowhere", "/7KRBRes", false},
      {"the session folder to a folder", "/7KRBRes/SRNow", true},
      {"the session folder to nowhere", "/7KRBRes/SRNow", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FreshDataFolder folder;
    FreshDataFolder outside;
    const std::string target = outside.path() + "/hedef";
    if (c.targetExists) {
      ASSERT_TRUE(files::createFolder(target));
    }
    if (std::string(c.linked) != kFolder) {
      ASSERT_TRUE(files::createFolder(folder.path() + kFolder));
    }
    std::filesystem::create_symlink(target, folder.path() + c.linked);

    const SessionLaunch launch(folder.path());
    EXPECT_EQ(launch.logLinesStartingWith("Oturum klasörü kullanılmadı: "),
              std::vector<std::string>{"Oturum klasörü kullanılmadı: '" + folder.path() + c.linked +
                                       "' is a link: refused, not followed"});
    std::vector<std::string> madeOutside;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(outside.path()))
      madeOutside.push_back(entry.path().string());
    EXPECT_EQ(madeOutside, c.targetExists ? std::vector<std::string>{target} : std::vector<std::string>{});
    EXPECT_TRUE(std::filesystem::is_symlink(folder.path() + c.linked)) << "the link itself is left alone";
    ASSERT_EQ(launch.adverts.unitIds.size(), 1u);
    EXPECT_FALSE(launch.adverts.unitIds[0].has_value()) << "the request carries an id (not shown)";
  }
}

TEST(StartUp, ASubFolderThatCannotBeMadeIsLoggedAndTheGameStartsAnyway) {
  FreshDataFolder folder;
  std::ofstream(folder.path() + kFolder) << "a file where the folder should be";
  const SessionLaunch launch(folder.path());
  EXPECT_EQ(launch.logLinesStartingWith("Oyun klasörü oluşturulamadı: ").size(), 1u);
  EXPECT_EQ(launch.logLinesStartingWith("Oturum dosyası yazılamadı: ").size(), 1u);
  ASSERT_EQ(launch.adverts.unitIds.size(), 1u);
  EXPECT_FALSE(launch.adverts.unitIds[0].has_value()) << "the request carries an id (not shown)";
}

}  // namespace
}  // namespace ys::game
