#pragma once

// The game as a player meets it: assets/scene.json with every registered component, started, with
// time passing only through frames. Shared by the test programs of tests/game/.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

#include "game/contest/right_option_log.h"
#include "game/register_components.h"
#include "game/startup/on_yukleyici.h"
#include "platform/adnet/scripted_network.h"
#include "platform/engine/engine.h"
#include "platform/scene/scene_loader.h"
#include "tests/game/game_scene.h"
#include "tests/support/temp_folder.h"

namespace ys::game::testing {

/// An empty data folder of its own, removed with all it holds when dropped: the save files of one test
/// never reach another.
using FreshDataFolder = ys::test::TempFolder;

inline EngineConfig realSceneConfig(std::uint64_t seed, const std::string& groupSeparator,
                                    const std::string& dataDir) {
  EngineConfig config;
  config.assetsDir = std::string(YEDISORU_SOURCE_DIR) + "/assets";
  config.dataDir = dataDir;
  config.seed = seed;
  config.groupSeparator = groupSeparator;
  return config;
}

class RealScene {
 public:
  /// A launch on a fresh data folder of its own: a first launch.
  explicit RealScene(std::uint64_t seed = 7, const std::string& groupSeparator = ".")
      : ownDataFolder_(std::make_unique<FreshDataFolder>()),
        engine(realSceneConfig(seed, groupSeparator, ownDataFolder_->path())) {
    load();
  }

  /// A launch on `dataDir`, which outlives it: a later launch finds what an earlier one left there.
  explicit RealScene(const std::string& dataDir, std::uint64_t seed = 7,
                     const std::string& groupSeparator = ".")
      : engine(realSceneConfig(seed, groupSeparator, dataDir)) {
    load();
  }

 private:
  void load() {
    engine.log().setEcho(false);
    engine.resources().setGeneratedDir(std::string(YEDISORU_BINARY_DIR) + "/generated-assets");
    const auto scene = loadGameScene(engine, registry, adverts);
    if (!scene) ADD_FAILURE() << scene.error().message;
    loaded = scene.ok();
  }

 public:
  /// Runs every start handler, as the executable does before the first frame, then takes the player
  /// in as every launch does: the preloader fills its bar, and its start button leads to the category
  /// screen. `engine.start()` alone stops in front of the preloader.
  void start() {
    engine.start();
    const auto* preloader = at("/Kontrol").getComponent<SCOnYukleyici>();
    if (preloader == nullptr) return;
    for (int i = 0; i < 600 && !preloader->baslatBTN->activeInHierarchy(); ++i) engine.frame(1.0 / 60);
    if (!engine.tap(preloader->baslatBTN->rect().centre()).reached())
      ADD_FAILURE() << "the preloader's start button does not lead into the game";
  }

  /// Closes the preloader without starting, for a test of the loaded scene's taps: it is drawn over
  /// every screen until its start button is tapped.
  void hidePreloader() {
    if (GameObject* preloader = engine.find("/Canvas/OnYukleyici")) preloader->setActive(false);
  }

  GameObject& at(const std::string& path) const {
    GameObject* o = engine.find(path);
    if (o == nullptr) throw std::runtime_error("no object at " + path);
    return *o;
  }
  std::string text(const std::string& path) const { return at(path).text()->text; }
  std::string sprite(const std::string& path) const { return at(path).image()->sprite.path; }
  bool shown(const std::string& path) const { return at(path).activeInHierarchy(); }

  /// Taps the centre of the object, as a finger would; true when it reached a button that took it.
  bool tap(const std::string& path) { return engine.tap(at(path).rect().centre()).reached(); }
  void frames(int n, double dt = 1.0 / 60) {
    for (int i = 0; i < n; ++i) engine.frame(dt);
  }

  template <class T>
  T& controller() const {
    T* c = at("/Kontrol").getComponent<T>();
    if (c == nullptr) throw std::runtime_error("no such controller on /Kontrol");
    return *c;
  }

  /// The option the last right-option log line names (right_option_log.h), or 0 when none was written.
  int rightOption() const {
    const std::string prefix = kRightOptionLogPrefix;
    const auto& lines = engine.log().lines();
    for (auto it = lines.rbegin(); it != lines.rend(); ++it)
      if (it->rfind(prefix, 0) == 0) return std::atoi(it->c_str() + prefix.size());
    return 0;
  }
  int logCount(const std::string& line) const {
    int n = 0;
    for (const auto& l : engine.log().lines()) n += l == line ? 1 : 0;
    return n;
  }

 private:
  // Declared before the engine, which is given its path; empty for a launch on a given folder.
  std::unique_ptr<FreshDataFolder> ownDataFolder_;

 public:
  ComponentRegistry registry;
  Engine engine;
  /// The advert network, answered by the test: nothing loads or reports by itself.
  adnet::ScriptedAdNetwork adverts{engine, adnet::UnitIdAcceptance{}};
  bool loaded = false;
};

}  // namespace ys::game::testing
