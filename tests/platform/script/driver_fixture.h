#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "platform/engine/engine.h"
#include "platform/scene/registry.h"
#include "platform/scene/scene_loader.h"
#include "platform/script/headless_front_end.h"
#include "platform/script/script_driver.h"

namespace ys::script_test {

// Counts frames and game time into /Canvas/Saat, so a script can see time pass.
struct Clock : Component {
  Text* saatTXT = nullptr;
  int frames = 0;
  double ms = 0;
  void start() override { engine().logLine("Clock start"); }
  void update(float dt) override {
    ++frames;
    ms += dt * 1000.0;
    saatTXT->text = "frames=" + std::to_string(frames) + " ms=" + std::to_string(static_cast<int>(ms + 0.5));
  }
};

// A small quiz: three options, a reveal 0.3 s after the start button, an overlay, pause and quit.
struct Quiz : Component {
  GameObject* seceneklerGO = nullptr;
  Text* baslikTXT = nullptr;
  GameObject* perdeGO = nullptr;
  void start() override {
    engine().logLine("Quiz start");
    engine().logLine("Dogru Cevap: 2");
  }
  void BTN_Baslat() {
    engine().logLine("Baslat");
    engine().logLine("Dogru Cevap: 3");
    engine().after(0.3f, [this] {
      engine().logLine("Gosterildi");
      baslikTXT->text = "<color=#FF6000>Soru</color> 1";
    });
  }
  void BTN_Sec(int n) { engine().logLine("Secildi " + std::to_string(n)); }
  void BTN_Ayar(bool on) { engine().logLine(on ? "Ayar acik" : "Ayar kapali"); }
  void BTN_Perde() { perdeGO->setActive(true); }
  void BTN_Durdur() {
    engine().setTimeScale(0);
    engine().setAudioPaused(true);
  }
  void BTN_Cik() { engine().quit(); }
};

inline ComponentRegistry makeRegistry() {
  ComponentRegistry r;
  ComponentType<Clock>(r, "Clock").field("saatTXT", &Clock::saatTXT);
  ComponentType<Quiz>(r, "Quiz")
      .field("seceneklerGO", &Quiz::seceneklerGO)
      .field("baslikTXT", &Quiz::baslikTXT)
      .field("perdeGO", &Quiz::perdeGO)
      .part("seceneklerGO", "secenek.orta", "#1", {})
      // One part name under two fields, as where one table of parts serves several.
      .part("seceneklerGO", "ortak.ilk", "#0", {})
      .part("perdeGO", "ortak.ilk", "", {Widget::Image})
      .handler("BTN_Baslat", &Quiz::BTN_Baslat)
      .handler("BTN_Sec", &Quiz::BTN_Sec)
      .handler("BTN_Ayar", &Quiz::BTN_Ayar)
      .handler("BTN_Perde", &Quiz::BTN_Perde)
      .handler("BTN_Durdur", &Quiz::BTN_Durdur)
      .handler("BTN_Cik", &Quiz::BTN_Cik);
  return r;
}

// Buttons are 200 x 100 in a column; Perde covers the whole screen when shown.
inline const char* kScene = R"({"objects": [
  {"name": "Canvas", "children": [
    {"name": "Baslik", "rect": [0, 0, 1080, 100], "text": {"text": "Hos geldin", "color": "#005F70"},
     "outline": {"enabled": false}},
    {"name": "Saat", "rect": [0, 100, 1080, 100], "text": {"text": ""}},
    {"name": "Menu", "children": [
      {"name": "Baslat", "rect": [0, 200, 200, 100], "image": {"sprite": "Ikon/Yildiz"},
       "button": {"onClick": [{"component": "Quiz", "handler": "BTN_Baslat"}]}},
      {"name": "Ayarlar", "rect": [0, 300, 200, 100], "image": {},
       "button": {"interactable": false, "onClick": [{"component": "Quiz", "handler": "BTN_Ayar", "arg": true}]}},
      {"name": "Bos", "rect": [0, 400, 200, 100], "image": {"fill": 0.25}},
      {"name": "Gizli", "active": false, "rect": [0, 500, 200, 100], "image": {},
       "button": {"onClick": [{"component": "Quiz", "handler": "BTN_Ayar", "arg": false}]}},
      {"name": "Perde", "rect": [0, 600, 200, 100], "image": {},
       "button": {"onClick": [{"component": "Quiz", "handler": "BTN_Perde"}]}},
      {"name": "Durdur", "rect": [0, 700, 200, 100], "image": {},
       "button": {"onClick": [{"component": "Quiz", "handler": "BTN_Durdur"}]}},
      {"name": "Cik", "rect": [0, 800, 200, 100], "image": {},
       "button": {"onClick": [{"component": "Quiz", "handler": "BTN_Cik"}]}}
    ]},
    {"name": "Secenekler", "rect": [400, 200, 600, 300], "children": [
      {"name": "A", "rect": [0, 0, 600, 100], "image": {},
       "button": {"onClick": [{"component": "Quiz", "handler": "BTN_Sec", "arg": 1}]}},
      {"name": "B", "rect": [0, 100, 600, 100], "image": {},
       "button": {"onClick": [{"component": "Quiz", "handler": "BTN_Sec", "arg": 2}]}},
      {"name": "C", "rect": [0, 200, 600, 100], "image": {},
       "button": {"onClick": [{"component": "Quiz", "handler": "BTN_Sec", "arg": 3}]}}
    ]},
    {"name": "Kopya", "active": false, "rect": [400, 600, 200, 100], "image": {},
     "button": {"onClick": [{"component": "Quiz", "handler": "BTN_Sec", "arg": 3}]}},
    {"name": "Muzik", "music": {"clip": "Muzik/Test"}},
    {"name": "Ortu", "active": false, "rect": [0, 0, 1080, 1920], "image": {"color": "#00000080"}},
    {"name": "Kontrol", "components": [
      {"type": "Clock", "fields": {"saatTXT": "/Canvas/Saat"}},
      {"type": "Quiz", "fields": {"seceneklerGO": "/Canvas/Secenekler", "baslikTXT": "/Canvas/#0",
                                  "perdeGO": "/Canvas/Ortu"}}
    ]}
  ]}
]})";

struct RunResult {
  int exit = -1;
  std::string out;
  std::string err;
};

// A front end that counts what the driver asks of it and "saves" screenshots by name.
class RecordingFrontEnd : public HeadlessFrontEnd {
 public:
  Status screenshot(const Engine&, const std::string& path) override {
    shots.push_back(path);
    return {};
  }
  void syncAudio(const Engine&) override { ++syncs; }
  void present(const Engine&, bool force) override { presents += force ? 1 : 0; }
  std::vector<std::string> shots;
  int syncs = 0;
  int presents = 0;
};

// A fresh started scene for every script, in its own assets and data folders.
class DriverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    root = std::filesystem::temp_directory_path() / ("ys_driver_" + std::to_string(::getpid()) + "_" + name);
    std::filesystem::create_directories(root / "assets" / "Ikon");
    std::filesystem::create_directories(root / "assets" / "Muzik");
    std::filesystem::create_directories(root / "data");
    std::ofstream(root / "assets" / "Ikon" / "Yildiz.svg") << "<svg/>";
    std::ofstream(root / "assets" / "Muzik" / "Test.ogg") << "";
    reset();
  }
  void TearDown() override { std::filesystem::remove_all(root); }

  void reset() {
    EngineConfig config;
    config.assetsDir = (root / "assets").string();
    config.dataDir = (root / "data").string();
    config.seed = 1;
    engine = std::make_unique<Engine>(config);
    engine->log().setEcho(false);
    auto loaded = loadScene(*engine, registry, kScene, "test.json");
    ASSERT_TRUE(loaded) << loaded.error().message;
    scene = std::move(loaded).value();
    engine->start();
    driver = std::make_unique<ScriptDriver>(*engine, scene, frontEnd,
                                            AnswerRule{"Dogru Cevap: ", "@Quiz.seceneklerGO"});
    driver->useRegistry(registry);
  }

  RunResult run(const std::string& script) {
    std::ostringstream out, err;
    RunResult r;
    r.exit = driver->run(script, out, err);
    r.out = out.str();
    r.err = err.str();
    return r;
  }

  // Runs `script` on a fresh scene.
  RunResult runFresh(const std::string& script) {
    reset();
    return run(script);
  }

  std::size_t logCount(const std::string& line) const {
    std::size_t n = 0;
    for (const auto& l : engine->log().lines()) n += l == line ? 1 : 0;
    return n;
  }

  std::filesystem::path root;
  ComponentRegistry registry = makeRegistry();
  RecordingFrontEnd frontEnd;
  std::unique_ptr<Engine> engine;
  LoadedScene scene;
  std::unique_ptr<ScriptDriver> driver;
};

}  // namespace ys::script_test
