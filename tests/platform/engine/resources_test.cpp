// Resources by path: the assets folder first, then the folder of what the build makes.

#include "platform/engine/resources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/support/temp_folder.h"

namespace ys {
namespace {

namespace fs = std::filesystem;

class ResourcesTest : public ::testing::Test {
 protected:
  void put(const std::string& file, const std::string& content) const {
    fs::create_directories(fs::path(root + "/" + file).parent_path());
    std::ofstream(root + "/" + file, std::ios::binary) << content;
  }
  std::optional<std::string> bytesAt(const Resources& r, const std::string& path) const {
    const auto bytes = r.loadBytes(path);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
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
  EXPECT_EQ(bytesAt(resources, "Yalniz/Uretilen"), std::nullopt) << "no second folder yet";

  resources.setGeneratedDir(root + "/generated");
  EXPECT_EQ(bytesAt(resources, "Ortak/Veri"), "from the assets");
  EXPECT_EQ(bytesAt(resources, "Yalniz/Uretilen"), "only made by the build");
  EXPECT_FALSE(resources.loadSprite("Yalniz/Resim").empty());
  EXPECT_EQ(bytesAt(resources, "../generated/Yalniz/Uretilen"), std::nullopt) << "paths stay inside";
  EXPECT_EQ(bytesAt(resources, "Yalniz/Yok"), std::nullopt);
}

}  // namespace
}  // namespace ys
