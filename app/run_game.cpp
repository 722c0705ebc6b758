#include "app/run_game.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <random>

#include "app/advert_network.h"
#include "app/app_folders.h"
#include "app/front_end_choice.h"
#include "game/register_components.h"
#include "platform/engine/engine.h"
#include "platform/engine/frame_step.h"
#include "platform/locale/number_locale.h"
#include "platform/scene/scene_loader.h"
#include "platform/script/script_driver.h"

namespace ys {

namespace {

constexpr int kSetupFailed = 2;

// How a scenario's `answer` finds the options: the contest logs the right one's number, 1 to 3.
const AnswerRule kAnswerRule{"Secenek Doğru Cevabı: ", "@SCYarismaIslemleri.seceneklerGO"};

int fail(const std::string& message) {
  std::cerr << "yedisoru: " << message << '\n';
  return kSetupFailed;
}

// One advert unit id a line; blank lines are no ids.
std::optional<std::vector<std::string>> readAcceptedUnitIds(const std::string& path) {
  std::ifstream in(path);
  if (!in) return std::nullopt;
  std::vector<std::string> ids;
  for (std::string line; std::getline(in, line);) {
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
    if (!line.empty()) ids.push_back(line);
  }
  return ids;
}

}  // namespace

int runGame(const AppOptions& options) {
  EngineConfig config;
  config.assetsDir =
      withoutTrailingSlash(options.assetsDir.empty() ? packagedAssetsFolder() : options.assetsDir);
  const std::string sceneFile = config.assetsDir + "/scene.json";
  if (!std::filesystem::is_regular_file(sceneFile)) return fail("no scene at '" + sceneFile + "'");

  if (options.dataDir.empty()) {
    const auto folder = defaultDataFolder();
    if (!folder) return fail("no data folder: set XDG_DATA_HOME or HOME, or give --data-dir");
    config.dataDir = *folder;
  } else {
    config.dataDir = withoutTrailingSlash(options.dataDir);
  }
  if (auto error = ensureFolder(config.dataDir)) return fail(*error);

  const std::string locale = options.locale.empty() ? numberLocaleFromEnvironment() : options.locale;
  const auto separator = groupSeparatorOf(locale);
  if (!separator) return fail("unknown locale '" + locale + "'");
  config.groupSeparator = *separator;

  config.seed = options.seed ? *options.seed : std::random_device{}();

  // Read now so that a mistyped file stops the program; the simulated advert network takes the ids.
  // Without the option any non-empty id is accepted; a file without ids accepts none.
  std::optional<std::vector<std::string>> acceptedUnitIds;
  if (!options.adsAcceptFile.empty()) {
    acceptedUnitIds = readAcceptedUnitIds(options.adsAcceptFile);
    if (!acceptedUnitIds) return fail("--ads-accept: '" + options.adsAcceptFile + "' cannot be read");
  }

  Engine engine(config);
  engine.setReducedMotion(options.reduceMotion);
  // The session resource is made by the build; installed, it sits among the assets and this is unused.
  engine.resources().setGeneratedDir(YEDISORU_GENERATED_ASSETS);
  if (!options.logFile.empty() && !engine.log().openFile(options.logFile))
    return fail("--log: '" + options.logFile + "' cannot be opened");
  // After the engine, so that it goes first: it posts to the engine and may own a worker thread.
  const AdvertNetwork adverts = makeAdvertNetwork(engine, !options.script.empty(), acceptedUnitIds);

  ComponentRegistry registry;
  game::GameServices services;
  services.adverts = adverts.network.get();
  game::registerComponents(registry, services);
  LoadedScene scene;
  std::unique_ptr<FrontEnd> frontEnd;
  std::string frontEndError;
  // Declared after the scene and the front end it refers to, so that it goes first.
  std::optional<ScriptDriver> driver;
  if (!options.script.empty()) {
    // The whole script is read and checked before the scene is loaded and started: a script that
    // cannot be run exits 2 before any handler has run or written to the data folder.
    frontEnd = makeFrontEnd(options, config.assetsDir, frontEndError);
    if (frontEnd == nullptr) return fail(frontEndError);
    driver.emplace(engine, scene, *frontEnd, kAnswerRule);
    addAdvertCommands(*driver, *adverts.scripted);
    if (auto error = driver->loadFile(options.script)) {
      std::cerr << *error << '\n';
      return kScriptCannotRun;
    }
  }
  if (auto error = loadSceneFile(engine, registry, sceneFile, &scene)) return fail(*error);
  if (frontEnd == nullptr) {
    // Played in a window: the window opens only once the scene has loaded.
    frontEnd = makeFrontEnd(options, config.assetsDir, frontEndError);
    if (frontEnd == nullptr) return fail(frontEndError);
  }

  engine.start();
  if (!driver) {
    frontEnd->runFrames([&](double realDt) { return stepFrame(engine, *frontEnd, realDt); });
    return 0;
  }
  frontEnd->syncAudio(engine);
  return driver->runLoaded(std::cout, std::cerr);
}

}  // namespace ys
