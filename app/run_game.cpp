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

// What runGame has checked and read before any of the game is made.
struct GameRecipe {
  EngineConfig config;
  std::string sceneFile;
  // Without --ads-accept any non-empty id is accepted; a file without ids accepts none.
  std::optional<std::vector<std::string>> acceptedUnitIds;
  Status legacyMove;
};

// The engine and the services the game's components are given; an unopenable --log file stops it.
Result<std::unique_ptr<PlayedGame>> makeGame(const AppOptions& options, const GameRecipe& recipe) {
  auto game = std::make_unique<PlayedGame>(recipe.config);
  Engine& engine = game->engine;
  // A script reads the log back whole; a game played in a window keeps only a tail of it in memory.
  if (options.script.empty()) engine.log().keepOnlyTail(kLogTailInMemory);
  engine.setReducedMotion(options.reduceMotion);
  // The session resource is made by the build; installed, it sits among the assets and this is unused.
  engine.resources().setGeneratedDir(YEDISORU_GENERATED_ASSETS);
  if (!options.logFile.empty() && !engine.log().openFile(options.logFile))
    return Error{"--log: '" + options.logFile + "' cannot be opened"};
  if (!recipe.legacyMove) engine.log().write(recipe.legacyMove.error().message);
  game->adverts = makeAdvertNetwork(engine, !options.script.empty(), recipe.acceptedUnitIds);

  game::GameServices& services = game->services;
  services.adverts = game->adverts.network.get();
  // Under a script the move screen's file stays in the data folder, where the script can look for it.
  const auto userFiles = userFilesFolder();
  services.moveFileFolder = options.script.empty() && userFiles ? *userFiles : recipe.config.dataDir;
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
  return game;
}

// Played in a window (or a page): the game made, its components registered, the scene, then the
// window, then the frames, each a step of the start (a task of its own in a page: the first call of
// a function there also compiles it, so a step that reaches much new code is a long task). The
// window opens only once the scene has loaded. Each step holds what it needs: in a page the caller's
// stack is gone by the time the first one runs.
int playInWindow(const AppOptions& options, const GameRecipe& recipe) {
  // Kept apart for as long as the game is played; it goes in the reverse order it was made.
  static std::unique_ptr<PlayedGame> kept;
  // The scene's file parsed, then built, each in slices.
  auto parse = std::make_shared<SceneParse>(recipe.sceneFile);
  auto parsed = std::make_shared<std::optional<ParsedScene>>();
  auto build = std::make_shared<std::optional<SceneBuild>>();
  const StartStep parseOnePart = [parse]() {
    parse->step();
    return StepOutcome::next();
  };
  const int exitCode = runStartSteps({
      [options, recipe]() {
        auto made = makeGame(options, recipe);
        if (!made) return StepOutcome::exit(fail(made.error().message));
        kept = std::move(made).value();
        return StepOutcome::next();
      },
      // The component types registered in slices, a type at a time.
      inSlices([registered = std::make_shared<std::size_t>(0)]() {
        const auto& registrations = game::componentRegistrations();
        registrations[(*registered)++](kept->registry, kept->services);
        return *registered < registrations.size();
      }),
      // Read, then scanned, each in a task of its own; then parsed in slices, an object of the file at
      // a time (the first part, the skeleton, also compiles the parser).
      parseOnePart,
      parseOnePart,
      inSlices([parse]() { return parse->step(); },
               [parse, parsed]() {
                 auto read = std::move(*parse).result();
                 if (!read) return StepOutcome::exit(fail(read.error().message));
                 parsed->emplace(std::move(read).value());
                 return StepOutcome::next();
               }),
      // Built in slices, an object at a time, then bound a part at a time and handed to the engine.
      // (The controller object's components take some 25 ms of a slow phone to make, the question
      // bank filling its lists: the object a slice ends with may run it past its time.)
      inSlices(
          [build, parsed]() {
            if (!*build) build->emplace(kept->engine, kept->registry, **parsed);
            return (*build)->step();
          },
          [build, parsed]() {
            auto built = std::move(**build).result();
            build->reset();
            parsed->reset();
            if (!built) return StepOutcome::exit(fail(built.error().message));
            kept->scene = std::move(built).value();
            return StepOutcome::next();
          }),
      [options, assetsDir = recipe.config.assetsDir]() {
        auto opened = makeFrontEnd(options, assetsDir);
        if (!opened) return StepOutcome::exit(fail(opened.error().message));
        kept->frontEnd = std::move(opened).value();
        return StepOutcome::next();
      },
      // The start handlers in short slices: some read or write save files, some build pages, and
      // the save manager's alone comes near a slow phone's 50 ms the first time it runs.
      inSlices([]() { return kept->engine.startNext(); }, StepOutcome::next, std::chrono::milliseconds{5}),
      []() {
        PlayedGame& played = *kept;
        // In a page this hands the frames to the browser and does not return.
        played.frontEnd->runFrames(
            [&played](double realDt) { return stepFrame(played.engine, *played.frontEnd, realDt); });
        return StepOutcome::exit(0);
      },
  });
  kept.reset();
  return exitCode;
}

// Played through a script: the whole script is read and checked before the scene is loaded and
// started, so that a script that cannot be run exits 2 before any handler has run or written to the
// data folder.
int playScript(const AppOptions& options, const GameRecipe& recipe) {
  auto made = makeGame(options, recipe);
  if (!made) return fail(made.error().message);
  std::unique_ptr<PlayedGame> game = std::move(made).value();
  Engine& engine = game->engine;
  game::registerComponents(game->registry, game->services);
  auto opened = makeFrontEnd(options, recipe.config.assetsDir);
  if (!opened) return fail(opened.error().message);
  game->frontEnd = std::move(opened).value();
  std::optional<ScriptDriver>& driver = game->driver;
  driver.emplace(engine, game->scene, *game->frontEnd, kAnswerRule);
  driver->useRegistry(game->registry);
  addAdvertCommands(*driver, *game->adverts.scripted);
  addStatsCommands(*driver);
  if (const Status loaded = driver->loadFile(options.script); !loaded) {
    std::cerr << loaded.error().message << '\n';
    return kScriptCannotRun;
  }
  auto loaded = loadSceneFile(engine, game->registry, recipe.sceneFile);
  if (!loaded) return fail(loaded.error().message);
  game->scene = std::move(loaded).value();
  engine.start();
  game->frontEnd->syncAudio(engine);
  return driver->runLoaded(std::cout, std::cerr);
}

}  // namespace

int runGame(const AppOptions& options) {
  GameRecipe recipe;
  EngineConfig& config = recipe.config;
  config.assetsDir =
      withoutTrailingSlash(options.assetsDir.empty() ? packagedAssetsFolder() : options.assetsDir);
  const std::string& sceneFile = recipe.sceneFile = config.assetsDir + "/scene.json";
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
  if (!options.adsAcceptFile.empty()) {
    const auto read = readAcceptedUnitIds(options.adsAcceptFile);
    if (!read) return fail("--ads-accept: " + read.error().message);
    recipe.acceptedUnitIds = read.value();
  }
  recipe.legacyMove = std::move(legacyMove);
  // Chosen at run time, so that neither way is folded into this function: in a page its first call
  // compiles it, and the script's way would be compiled for nothing.
  int (*const play)(const AppOptions&, const GameRecipe&) =
      options.script.empty() ? playInWindow : playScript;
  return play(options, recipe);
}

}  // namespace ys
