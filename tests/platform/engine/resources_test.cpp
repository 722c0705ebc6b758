// Resources by path: the assets first, then the folder of what the build makes; read through any
// store of resources, on disk or not.

#include "platform/engine/resources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/support/memory_reader.h"
#include "tests/support/temp_folder.h"

namespace ys {
namespace {

namespace fs = std::filesystem;

std::optional<std::string> text(const std::optional<std::vector<std::uint8_t>>& bytes) {
  if (!bytes) return std::nullopt;
  return std::string(bytes->begin(), bytes->end());
}

class ResourcesTest : public ::testing::Test {
 protected:
  void put(const std::string& file, const std::string& content) const {
    fs::create_directories(fs::path(root + "/" + file).parent_path());
    std::ofstream(root + "/" + file, std::ios::binary) << content;
  }

  const test::TempFolder temp;
  const std::string root = temp.path();
};

TEST_F(ResourcesTest, TheGeneratedFolderIsSearchedAfterTheAssets) {
  put("assets/Ortak/Veri.bytes", "from the assets");
  put("generated/Ortak/Veri.bytes", "from the build");
  put("generated/Yalniz/Uretilen.bytes", "only made by the build");
  put("generated/Yalniz/Resim.svg", "<svg/>");

  Resources resources(root + "/assets");
  EXPECT_EQ(text(resources.loadBytes("Yalniz/Uretilen")), std::nullopt) << "no second folder yet";

  resources.setGeneratedDir(root + "/generated");
  EXPECT_EQ(text(resources.loadBytes("Ortak/Veri")), "from the assets");
  EXPECT_EQ(text(resources.loadBytes("Yalniz/Uretilen")), "only made by the build");
  EXPECT_FALSE(resources.loadSprite("Yalniz/Resim").empty());
  EXPECT_EQ(resources.spriteFile("Yalniz/Resim"), root + "/generated/Yalniz/Resim.svg");
  EXPECT_EQ(text(resources.loadBytes("../generated/Yalniz/Uretilen")), std::nullopt) << "paths stay inside";
  EXPECT_EQ(text(resources.loadBytes("Yalniz/Yok")), std::nullopt);
}

// A store that serves bytes and keeps no files (as a packaged asset store): every resource is found and
// read through it, and the seam for code that needs a file says there is none.
TEST_F(ResourcesTest, AStoreWithoutFilesServesSpritesBytesAndClips) {
  put("generated/Yalniz/Uretilen.bytes", "only made by the build");
  Resources resources(std::make_unique<test::MemoryReader>(
      std::map<std::string, std::string>{{"Ikon/Yildiz.png", "png"},
                                         {"Ikon/Ay.svg", "<svg/>"},
                                         {"Ikon/Ay.png", "second"},
                                         {"Veri/Sorular.bytes", "bytes"},
                                         {"Muzik/Tema.ogg", "ogg"},
                                         {"Efekt/Tik.wav", "wav"},
                                         {"../Disari.bytes", "outside"}}));
  resources.setGeneratedDir(root + "/generated");

  EXPECT_FALSE(resources.loadSprite("Ikon/Yildiz").empty());
  EXPECT_FALSE(resources.loadSprite("Ikon/Ay").empty());
  EXPECT_TRUE(resources.loadSprite("Ikon/Gunes").empty());
  EXPECT_EQ(text(resources.loadBytes("Veri/Sorular")), "bytes");
  EXPECT_EQ(text(resources.loadBytes("Yalniz/Uretilen")), "only made by the build")
      << "then the build's folder";
  EXPECT_TRUE(resources.hasClip("Muzik/Tema"));
  EXPECT_TRUE(resources.hasClip("Efekt/Tik"));
  EXPECT_FALSE(resources.hasClip("Efekt/Yok"));
  EXPECT_EQ(text(resources.loadClip("Muzik/Tema")), "ogg");
  EXPECT_EQ(text(resources.loadClip("Efekt/Tik")), "wav");
  EXPECT_EQ(resources.spriteFile("Ikon/Ay"), std::nullopt) << "no file to hand to a rasteriser";
  EXPECT_EQ(resources.clipFile("Muzik/Tema"), std::nullopt);
  EXPECT_EQ(text(resources.loadBytes("../Disari")), std::nullopt) << "refused before any store is asked";
}

TEST_F(ResourcesTest, AFolderListsItsResourcesSortedAndRefusesWhatIsOutside) {
  put("assets/Ikon/b.svg", "");
  put("assets/Ikon/a.png", "");
  put("assets/Ikon/Alt/c.svg", "");
  const FolderReader folder(root + "/assets");
  const auto names = folder.list("Ikon");
  ASSERT_TRUE(names.ok()) << names.error().message;
  EXPECT_EQ(names.value(), (std::vector<std::string>{"Alt", "a.png", "b.svg"}));
  EXPECT_EQ(folder.list("").value(), std::vector<std::string>{"Ikon"});
  EXPECT_FALSE(folder.list("Yok").ok());
  EXPECT_FALSE(folder.list("../assets").ok());
  EXPECT_FALSE(folder.read("Ikon/../Ikon/a.png").ok());
  EXPECT_FALSE(folder.exists("Ikon"));
  EXPECT_TRUE(folder.exists("Ikon/a.png"));
}

}  // namespace
}  // namespace ys
