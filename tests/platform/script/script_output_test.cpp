#include <nlohmann/json.hpp>

#include "driver_fixture.h"

namespace ys::script_test {
namespace {

TEST_F(DriverTest, DumpWritesTheStateAsOneJsonObject) {
  const RunResult r = run("click /Canvas/Menu/Durdur\ndump\n");
  ASSERT_EQ(r.exit, 0) << r.err;
  const auto doc = nlohmann::ordered_json::parse(r.out);
  std::vector<std::string> keys;
  for (const auto& item : doc.items()) keys.push_back(item.key());
  EXPECT_EQ(keys, (std::vector<std::string>{"time_scale", "audio_paused", "quit", "music", "log", "fields",
                                            "objects"}));
  EXPECT_EQ(doc["time_scale"], 0.0);
  EXPECT_EQ(doc["audio_paused"], true);
  EXPECT_EQ(doc["quit"], false);
  EXPECT_EQ(doc["music"], "/Canvas/Muzik");
  EXPECT_EQ(doc["log"], (std::vector<std::string>{"Clock start", "Quiz start", "Dogru Cevap: 2"}));
  // Field paths by names, though the scene wrote "/Canvas/#0".
  EXPECT_EQ(doc["fields"], nlohmann::ordered_json::parse(R"({"Clock.saatTXT": "/Canvas/Saat",
      "Quiz.seceneklerGO": "/Canvas/Secenekler", "Quiz.baslikTXT": "/Canvas/Baslik", "Quiz.perdeGO": "/Canvas/Ortu"})"));

  const auto& objects = doc["objects"];
  ASSERT_EQ(objects.size(), 19u);
  EXPECT_EQ(objects[0]["path"], "/Canvas");
  EXPECT_EQ(objects[0]["widgets"], nlohmann::ordered_json::object());
  EXPECT_EQ(objects[1],
            nlohmann::ordered_json::parse(R"({"path": "/Canvas/Baslik", "self": true, "active": true,
      "widgets": {"Text": {"text": "Hos geldin", "color": "#005F70FF", "outline": false}}})"));
  EXPECT_EQ(objects[2]["widgets"]["Text"]["outline"], nullptr) << "no Outline widget";
  EXPECT_EQ(objects[4], nlohmann::ordered_json::parse(R"({"path": "/Canvas/Menu/Baslat", "self": true,
      "active": true, "widgets": {"Image": {"sprite": "Ikon/Yildiz", "color": "#FFFFFFFF", "fill": 1.0},
      "Button": {"interactable": true}}})"));
  EXPECT_EQ(objects[6]["widgets"]["Image"]["sprite"], nullptr);
  EXPECT_EQ(objects[6]["widgets"]["Image"]["fill"], 0.25);
  EXPECT_EQ(objects[7]["path"], "/Canvas/Menu/Gizli");
  EXPECT_EQ(objects[7]["self"], false);
  EXPECT_EQ(objects[16]["widgets"]["Music"]["playing"], true);
  EXPECT_EQ(objects[17]["path"], "/Canvas/Ortu");
  EXPECT_EQ(objects[17]["active"], false);
}

TEST_F(DriverTest, DumpToAFileAndAFileThatCannotBeWritten) {
  const auto file = root / "state.json";
  ASSERT_EQ(run("dump " + file.string() + "\n").exit, 0);
  std::ifstream in(file);
  EXPECT_EQ(nlohmann::json::parse(in)["quit"], false);
  const RunResult r = run("dump " + (root / "yok" / "state.json").string() + "\n");
  EXPECT_EQ(r.exit, 2);
  EXPECT_THAT(r.err, ::testing::HasSubstr("cannot write"));
}

TEST_F(DriverTest, ScreenshotAsksTheFrontEndAfterDrawing) {
  ASSERT_EQ(run("screenshot shot.png\n").exit, 0);
  EXPECT_EQ(frontEnd.shots, std::vector<std::string>{"shot.png"});
  EXPECT_EQ(frontEnd.presents, 1);

  HeadlessFrontEnd headless;
  ScriptDriver blind(*engine, scene, headless);
  std::ostringstream out, err;
  EXPECT_EQ(blind.run("frames 1\nscreenshot shot.png\n", out, err), 2);
  EXPECT_EQ(
      err.str(),
      "line 2: screenshot shot.png: screenshot: no screen to capture with --headless (use --offscreen)\n");
}

}  // namespace
}  // namespace ys::script_test
