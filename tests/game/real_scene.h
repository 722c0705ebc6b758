#pragma once

// The game as a player meets it: assets/scene.json with every registered component, started, with
// time passing only through frames. Shared by the test programs of tests/game/.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "game/register_components.h"
#include "platform/engine/engine.h"
#include "platform/scene/scene_loader.h"

namespace ys::game::testing {

inline EngineConfig realSceneConfig(std::uint64_t seed, const std::string& groupSeparator) {
  EngineConfig config;
  config.assetsDir = std::string(YEDISORU_SOURCE_DIR) + "/assets";
  config.dataDir = ::testing::TempDir() + "yedisoru-data";
  config.seed = seed;
  config.groupSeparator = groupSeparator;
  return config;
}

class RealScene {
 public:
  explicit RealScene(std::uint64_t seed = 7, const std::string& groupSeparator = ".")
      : engine(realSceneConfig(seed, groupSeparator)) {
    engine.log().setEcho(false);
    registerComponents(registry, GameServices{});
    const auto error = loadSceneFile(engine, registry, engine.resources().assetsDir() + "/scene.json");
    if (error) ADD_FAILURE() << *error;
    loaded = !error;
  }

  /// Runs every start handler, as the executable does before the first frame.
  void start() { engine.start(); }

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

  /// The option named by the last "Secenek Doğru Cevabı: N" line, or 0 when none was written.
  int rightOption() const {
    const std::string prefix = "Secenek Doğru Cevabı: ";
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

  ComponentRegistry registry;
  Engine engine;
  bool loaded = false;
};

}  // namespace ys::game::testing
