#pragma once

// One launch of the real scene, start handlers only, with an advert network that keeps the unit id of
// every load request: the one place where a test can see the identifier the game forms. Shared by the
// tests of the adverts and of the start-up.

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "game/register_components.h"
#include "platform/adnet/advert_service.h"
#include "platform/engine/engine.h"
#include "platform/scene/scene_loader.h"
#include "tests/game/game_scene.h"

namespace ys::game::testing {

/// Never fills; records what each request carried.
class RecordingAdverts final : public adnet::AdvertService, public adnet::RewardedVideo {
 public:
  adnet::RewardedVideo& rewardedVideo() override { return *this; }
  adnet::Subscription onRewardEarned(adnet::RewardHandler) override { return {}; }
  adnet::Subscription onClosed(adnet::ClosedHandler) override { return {}; }
  void load(const adnet::AdRequest&, const std::optional<std::string>& unitId) override {
    unitIds.push_back(unitId);
  }
  bool isLoaded() const override { return false; }
  void show() override {}

  std::vector<std::optional<std::string>> unitIds;
};

inline std::string generatedAssetsFolder() {
  return std::string(YEDISORU_BINARY_DIR) + "/generated-assets";
}

/// The advert unit identifier the build's pieces must join to, from the pieces file that the build
/// hands to yedisoru-oturum; empty when it cannot be read. Never print it: compare with
/// EXPECT_TRUE(a == b) and a message that does not show it.
inline std::string intendedAdvertUnitId() {
  std::ifstream in(std::string(YEDISORU_BINARY_DIR) + "/tools/yedisoru-oturum/session-pieces.txt",
                   std::ios::binary);
  const std::string name = "expect=";
  for (std::string line; std::getline(in, line);)
    if (line.rfind(name, 0) == 0) return line.substr(name.size());
  return "";
}

/// The scene loaded on `dataDir` and started. Without `withSessionResource` the engine finds no
/// packaged session resource, as in a package that lacks it.
class SessionLaunch {
 public:
  explicit SessionLaunch(const std::string& dataDir, bool withSessionResource = true)
      : engine(config(dataDir)) {
    engine.log().setEcho(false);
    if (withSessionResource) engine.resources().setGeneratedDir(generatedAssetsFolder());
    const auto scene = loadGameScene(engine, registry, adverts);
    if (!scene) ADD_FAILURE() << scene.error().message;
    engine.start();
  }

  /// The lines of the log that begin with `prefix`.
  std::vector<std::string> logLinesStartingWith(const std::string& prefix) const {
    std::vector<std::string> found;
    for (const auto& line : engine.log().lines())
      if (line.rfind(prefix, 0) == 0) found.push_back(line);
    return found;
  }

  RecordingAdverts adverts;  // before the engine, whose components hold its subscriptions
  ComponentRegistry registry;
  Engine engine;

 private:
  static EngineConfig config(const std::string& dataDir) {
    EngineConfig c;
    c.assetsDir = std::string(YEDISORU_SOURCE_DIR) + "/assets";
    c.dataDir = dataDir;
    return c;
  }
};

}  // namespace ys::game::testing
