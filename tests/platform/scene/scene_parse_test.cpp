#include <gtest/gtest.h>

#include <fstream>

#include "platform/scene/json_pieces.h"
#include "platform/scene/scene_loader.h"
#include "tests/support/temp_folder.h"

namespace ys {
namespace {

// The scene parsed in parts, and how many parts it took.
struct InParts {
  Result<ParsedScene> scene;
  int parts;
};

InParts parseInParts(const std::string& path, std::size_t maxPiece) {
  SceneParse parse(path, maxPiece);
  int parts = 1;
  while (parse.step()) ++parts;
  return {std::move(parse).result(), parts};
}

std::string written(const test::TempFolder& folder, const std::string& text) {
  const std::string path = folder.path("scene.json");
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

// Whatever the parts, the scene is the one the whole file parses to: strings that hold brackets,
// quotes and commas, every kind of value and blank, empty lists, and the texts the scan will not cut
// (an escaped key, a key given twice, a mark before the first brace), which are parsed whole.
TEST(SceneParseTest, ASceneParsedInPartsIsTheSceneParsedWhole) {
  const struct {
    const char* text;
    bool cut;  // whether small parts are parsed apart, or the whole text at once
  } cases[] = {
      {R"({"objects": [{"name": "a]\"}{,", "children": [{"name": "b", "t": "x,y:z\\"}]}, {"name": "c"}],
          "n": [1, 2.5e3, -0, true, false, null, "Ğüş"]})",
       true},
      {"{\t\"objects\" :\r\n[ {\"name\":\"a\" , \"rect\" : [ 0 ,1,\n2, 3 ] } ,{ } ]\n}\n", true},
      {R"({"objects": [], "x": {}, "y": [[], [{}], [{"z": [{"w": 1}]}]]})", true},
      {R"({"objects": [{"n\u0061me": "a"}, {"name": "b"}]})", false},
      {R"({"objects": [{"name": "a"}], "objects": [{"name": "b"}]})", false},
      {R"({"objects": [{"name": "a", "name": "b", "children": [{"name": "c"}]}]})", false},
      {"\xEF\xBB\xBF{\"objects\": [{\"name\": \"a\"}]}", false},
  };
  test::TempFolder folder;
  for (const auto& [text, cut] : cases) {
    const std::string path = written(folder, text);
    const auto whole = parseSceneFile(path);
    ASSERT_TRUE(whole) << text << ": " << whole.error().message;
    for (const std::size_t maxPiece :
         {std::size_t{1}, std::size_t{12}, std::size_t{40}, SceneParse::kScenePiece}) {
      const auto inParts = parseInParts(path, maxPiece);
      ASSERT_TRUE(inParts.scene) << text << " in parts of " << maxPiece << ": "
                                 << inParts.scene.error().message;
      EXPECT_TRUE(inParts.scene.value().sameAs(whole.value())) << text << " in parts of " << maxPiece;
      // Read, scanned, the skeleton, then each piece; or read, then parsed whole.
      const auto pieces = cutJson(text, maxPiece);
      EXPECT_EQ(bool(pieces), cut) << text;
      EXPECT_EQ(inParts.parts, pieces ? static_cast<int>(pieces->pieces.size()) + 3 : 2) << text;
    }
  }
}

// The game's own scene: cut into many small parts, none larger than asked, and the same scene.
TEST(SceneParseTest, TheGamesSceneIsParsedInManyPartsToTheSameScene) {
  const std::string path = std::string(YEDISORU_SOURCE_DIR) + "/assets/scene.json";
  std::ifstream in(path, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const auto cut = cutJson(text, SceneParse::kScenePiece);
  ASSERT_TRUE(cut);
  EXPECT_GT(cut->pieces.size(), 20u);
  EXPECT_LT(cut->skeleton.size(), SceneParse::kScenePiece);
  for (const JsonPiece& piece : cut->pieces) EXPECT_LE(piece.size, SceneParse::kScenePiece);

  const auto whole = parseSceneFile(path);
  ASSERT_TRUE(whole);
  const auto inParts = parseInParts(path, SceneParse::kScenePiece);
  ASSERT_TRUE(inParts.scene) << inParts.scene.error().message;
  EXPECT_TRUE(inParts.scene.value().sameAs(whole.value()));
  EXPECT_EQ(inParts.parts, static_cast<int>(cut->pieces.size()) + 3)
      << "read, scanned, the skeleton, each piece";
}

// A file that is broken somewhere gives the whole parse's own error (line and column), wherever
// the break sits: in a later object, between objects, after the last, or a file that is not there;
// a number beyond a double in a part is tamed as the whole parse tames it.
TEST(SceneParseTest, ABrokenSceneGivesTheErrorOfTheWholeParse) {
  const char* texts[] = {
      R"({"objects": [{"name": "a"}, {"name": "b"}, {"name": "c", "x": tru}]})",
      R"({"objects": [{"name": "a"}, {"name": "b", "t": "no end}]})",
      R"({"objects": [{"name": "a"} {"name": "b"}]})",
      R"({"objects": [{"name": "a"}]} {)",
      R"({"objects": [{"name": "a"}, {"name": "b"}])",
      R"({"objects": [{"name": "a", "rect": [0, 0, 1e999, 1]}]})",
      "",
  };
  test::TempFolder folder;
  for (const char* text : texts) {
    const std::string path = written(folder, text);
    const auto whole = parseSceneFile(path);
    for (const std::size_t maxPiece : {std::size_t{12}, SceneParse::kScenePiece}) {
      const auto inParts = parseInParts(path, maxPiece);
      ASSERT_EQ(bool(inParts.scene), bool(whole)) << text;
      if (whole) {
        EXPECT_TRUE(inParts.scene.value().sameAs(whole.value())) << text;
      } else {
        EXPECT_EQ(inParts.scene.error().message, whole.error().message) << text;
      }
    }
  }
  const auto missing = parseInParts(folder.path("yok.json"), SceneParse::kScenePiece);
  ASSERT_FALSE(missing.scene);
  EXPECT_EQ(missing.scene.error().message, folder.path("yok.json") + ": cannot be read");
  EXPECT_EQ(missing.parts, 1);
}

}  // namespace
}  // namespace ys
