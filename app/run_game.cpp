#include "app/run_game.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <random>
#include <sstream>

#include "app/advert_network.h"
#include "app/app_folders.h"
#include "app/front_end_choice.h"
#include "app/legacy_data.h"
#include "app/move_commands.h"
#include "app/start_steps.h"
#ifdef YEDISORU_HAVE_WEB
#include "app/move_page_exports.h"
#endif
#include "app/stats_commands.h"
#include "game/contest/right_option_log.h"
#include "game/register_components.h"
#include "platform/engine/engine.h"
#include "platform/engine/frame_step.h"
#include "platform/files/files.h"
#include "platform/files/folder_lock.h"
#include "platform/locale/number_locale.h"
#include "platform/scene/scene_loader.h"
#include "platform/script/script_driver.h"

namespace ys {

namespace {

constexpr int kSetupFailed = 2;
constexpr int kAlreadyRunning = 3;
constexpr std::size_t kLogTailInMemory = 1000;

// Two games on one data folder would each write their own records over the other's: the first holds
// the folder's lock for as long as it runs.
const std::string kAlreadyRunningMessage =
    "Yedi Soru zaten açık: aynı veri klasöründe aynı anda yalnızca bir oyun çalışabilir. "
    "Açık olan oyunu kullanın ya da kapatıp yeniden başlatın.";

// How a scenario's `answer` finds the options: the contest logs the right one's number, 1 to 3.
const AnswerRule kAnswerRule{game::kRightOptionLogPrefix, "@SCYarismaIslemleri.seceneklerGO"};

int fail(const std::string& message) {
  std::cerr << "yedisoru: " << message << '\n';
  return kSetupFailed;
}

// One advert unit id a line; blank lines are no ids. A folder, a device or a huge file is no list.
files::Result<std::vector<std::string>> readAcceptedUnitIds(const std::string& path) {
  const auto bytes = files::readAll(path, std::size_t{1} << 20);
  if (!bytes) return bytes.error();
  std::istringstream in(std::string(bytes.value().begin(), bytes.value().end()));
  std::vector<std::string> ids;
  for (std::string line; std::getline(in, line);) {
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
    if (!line.empty()) ids.push_back(line);
  }
  return ids;
}

// A folder of its own for the pictures the game makes while it runs, gone with the game.
struct RuntimeFolder {
  RuntimeFolder() {
    const char* base = std::getenv("XDG_RUNTIME_DIR");
    std::string pattern = std::string(base != nullptr && *base != '\0' ? base : "/tmp") + "/yedisoru-XXXXXX";
    if (mkdtemp(pattern.data()) != nullptr) path = pattern;
  }
  ~RuntimeFolder() {
    std::error_code ignored;
    if (!path.empty()) std::filesystem::remove_all(path, ignored);
  }
  RuntimeFolder(const RuntimeFolder&) = delete;
  RuntimeFolder& operator=(const RuntimeFolder&) = delete;
  std::string path;  // empty: none could be made
};

// Everything a played game holds, in the order it is made; it goes in the reverse order.
struct PlayedGame {
  explicit PlayedGame(const EngineConfig& config) : engine(config) {}
  // Before the engine, so that it goes after it: the front end may still show its pictures.
  std::optional<RuntimeFolder> runtimeFolder;
  Engine engine;
  // After the engine, so that it goes first: it posts to the engine and may own a worker thread.
  AdvertNetwork adverts;
  ComponentRegistry registry;
  game::GameServices services;
  LoadedScene scene;
  std::unique_ptr<FrontEnd> frontEnd;
  // After the scene and the front end it refers to, so that it goes first.
  std::optional<ScriptDriver> driver;
};

// Played in a window (or a page): the scene, then the window, then the frames, each a step of the
// start (a task of its own in a page). The window opens only once the scene has loaded. Each step
// holds what it needs: in a page the caller's stack is gone by the time the first one runs.
int playInWindow(std::unique_ptr<PlayedGame> game, const AppOptions& options, const std::string& assetsDir,
                 const std::string& sceneFile) {
  // Kept apart for as long as the game is played; it goes in the reverse order it was made.
  static std::unique_ptr<PlayedGame> kept;
  kept = std::move(game);
  PlayedGame& played = *kept;
  // The scene's file parsed in one step, built in the next ones.
  auto parsed = std::make_shared<std::optional<ParsedScene>>();
  auto build = std::make_shared<std::optional<SceneBuild>>();
  const int exitCode = runStartSteps({
      [parsed, sceneFile]() {
        auto read = parseSceneFile(sceneFile);
        if (!read) return StepOutcome::exit(fail(read.error().message));
        parsed->emplace(std::move(read).value());
        return StepOutcome::next();
      },
      // Built in slices, an object at a time; bound and handed to the engine at the end.
      inSlices(
          [build, parsed, &played]() {
            if (!*build) build->emplace(played.engine, played.registry, **parsed);
            return (*build)->step();
          },
          [build, parsed, &played]() {
            auto built = std::move(**build).result();
            build->reset();
            parsed->reset();
            if (!built) return StepOutcome::exit(fail(built.error().message));
            played.scene = std::move(built).value();
            return StepOutcome::next();
          }),
      [&played, options, assetsDir]() {
        auto opened = makeFrontEnd(options, assetsDir);
        if (!opened) return StepOutcome::exit(fail(opened.error().message));
        played.frontEnd = std::move(opened).value();
        return StepOutcome::next();
      },
      // The start handlers in slices: some read save files, some build pages.
      inSlices([&played]() { return played.engine.startNext(); }),
      [&played]() {
        // In a page this hands the frames to the browser and does not return.
        played.frontEnd->runFrames(
            [&played](double realDt) { return stepFrame(played.engine, *played.frontEnd, realDt); });
        return StepOutcome::exit(0);
      },
  });
  kept.reset();
  return exitCode;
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
  if (const Status made = ensureFolder(config.dataDir); !made) return fail(made.error().message);
  auto lock = files::FolderLock::take(config.dataDir);
  if (auto* refusal = std::get_if<files::FolderLock::Refusal>(&lock)) {
    if (!refusal->heldElsewhere) return fail(refusal->message);
    std::cerr << "yedisoru: " << kAlreadyRunningMessage << '\n';
    tellInWindow(options, "Yedi Soru", kAlreadyRunningMessage);
    return kAlreadyRunning;
  }
  // Saves of a version that kept them two levels deep come along before the scene or a move command
  // reads any; when they cannot, this run plays them where they are.
  Status legacyMove;
  if (options.dataDir.empty()) {
    if (const auto legacy = legacyDataFolder()) {
      LegacyAdoption adoption = adoptLegacyData(*legacy, config.dataDir);
      config.dataDir = adoption.dataFolder;
      legacyMove = std::move(adoption.move);
    }
  }
  // A move reads or replaces the whole game, so it works on the folder the saves are in now.
  if (options.moveCommand()) {
    if (!legacyMove) std::cerr << "yedisoru: " << legacyMove.error().message << '\n';
    return runMoveCommand(options, config.dataDir);
  }

  const std::string locale = options.locale.empty() ? numberLocaleFromEnvironment() : options.locale;
  const auto separator = groupSeparatorOf(locale);
  if (!separator) return fail("unknown locale '" + locale + "'");
  config.groupSeparator = *separator;

  config.seed = options.seed ? *options.seed : std::random_device{}();

  // Read now so that a mistyped file stops the program; the simulated advert network takes the ids.
  // Without the option any non-empty id is accepted; a file without ids accepts none.
  std::optional<std::vector<std::string>> acceptedUnitIds;
  if (!options.adsAcceptFile.empty()) {
    const auto read = readAcceptedUnitIds(options.adsAcceptFile);
    if (!read) return fail("--ads-accept: " + read.error().message);
    acceptedUnitIds = read.value();
  }

  auto game = std::make_unique<PlayedGame>(config);
  Engine& engine = game->engine;
  // A script reads the log back whole; a game played in a window keeps only a tail of it in memory.
  if (options.script.empty()) engine.log().keepOnlyTail(kLogTailInMemory);
  engine.setReducedMotion(options.reduceMotion);
  // The session resource is made by the build; installed, it sits among the assets and this is unused.
  engine.resources().setGeneratedDir(YEDISORU_GENERATED_ASSETS);
  if (!options.logFile.empty() && !engine.log().openFile(options.logFile))
    return fail("--log: '" + options.logFile + "' cannot be opened");
  if (!legacyMove) engine.log().write(legacyMove.error().message);
  game->adverts = makeAdvertNetwork(engine, !options.script.empty(), acceptedUnitIds);
  const AdvertNetwork& adverts = game->adverts;

  ComponentRegistry& registry = game->registry;
  game::GameServices& services = game->services;
  services.adverts = adverts.network.get();
  // Under a script the move screen's file stays in the data folder, where the script can look for it.
  const auto userFiles = userFilesFolder();
  services.moveFileFolder = options.script.empty() && userFiles ? *userFiles : config.dataDir;
  services.browserAddress = webAddressOf(options);
#ifdef YEDISORU_HAVE_QR
  if (!services.browserAddress.empty()) {
    game->runtimeFolder.emplace();
    engine.resources().setRuntimeDir(game->runtimeFolder->path);
    services.qrPicture = qrPictureOf;
  }
#endif
#ifdef YEDISORU_HAVE_WEB
  // A script plays the game's own move screen, as on every other build.
  if (options.script.empty()) services.openPageMovePanel = openPageMovePanel;
#endif
  game::registerComponents(registry, services);
  if (options.script.empty()) return playInWindow(std::move(game), options, config.assetsDir, sceneFile);
  // The whole script is read and checked before the scene is loaded and started: a script that
  // cannot be run exits 2 before any handler has run or written to the data folder.
  auto opened = makeFrontEnd(options, config.assetsDir);
  if (!opened) return fail(opened.error().message);
  game->frontEnd = std::move(opened).value();
  std::optional<ScriptDriver>& driver = game->driver;
  driver.emplace(engine, game->scene, *game->frontEnd, kAnswerRule);
  driver->useRegistry(registry);
  addAdvertCommands(*driver, *adverts.scripted);
  addStatsCommands(*driver);
  if (const Status loaded = driver->loadFile(options.script); !loaded) {
    std::cerr << loaded.error().message << '\n';
    return kScriptCannotRun;
  }
  auto loaded = loadSceneFile(engine, registry, sceneFile);
  if (!loaded) return fail(loaded.error().message);
  game->scene = std::move(loaded).value();
  engine.start();
  game->frontEnd->syncAudio(engine);
  return driver->runLoaded(std::cout, std::cerr);
}

}  // namespace ys
