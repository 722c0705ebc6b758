// The engine's costs that every frame and every launch pay:
//   - one frame step of a scene of 1,000 objects with 50 components,
//   - loading a scene file of 1,000 objects,
//   - the whole process: yedisoru --headless --script <empty>, from exec to exit.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "platform/engine/engine.h"
#include "platform/scene/registry.h"
#include "platform/scene/scene_loader.h"

extern char** environ;

namespace ys {
namespace {

namespace fs = std::filesystem;

constexpr int kObjects = 1000;
constexpr int kComponents = 50;

// A per-frame step as light as the game's: a countdown that moves a bar.
struct Countdown : Component {
  Image* barIMG = nullptr;
  float remaining = 60.4f;
  void update(float dt) override {
    remaining -= dt;
    if (remaining < 0) remaining = 60.4f;
    if (barIMG) barIMG->setFillAmount(remaining / 60.4f);
  }
  void BTN_Sec(int) {}
};

// The same step under a second name: buttons bind to one Countdown, the scene has 49 more steps.
struct Ticker : Countdown {};

ComponentRegistry makeRegistry() {
  ComponentRegistry r;
  ComponentType<Countdown>(r, "Countdown")
      .field("barIMG", &Countdown::barIMG)
      .handler("BTN_Sec", &Countdown::BTN_Sec);
  ComponentType<Ticker>(r, "Ticker").field("barIMG", &Ticker::barIMG);
  return r;
}

// 1,000 objects: a canvas, 20 panels of widgets (texts, images, buttons) and a controller object
// that carries the 50 components.
std::string sceneOf1000Objects() {
  constexpr int kPanels = 20;
  int widgets = kObjects - 2 - kPanels;
  std::ostringstream s;
  s << R"({"objects": [{"name": "Canvas", "children": [)";
  for (int p = 0; p < kPanels; ++p) {
    s << (p ? "," : "") << R"({"name": "Panel)" << p << R"(", "children": [)";
    const int here = widgets / (kPanels - p);
    widgets -= here;
    for (int i = 0; i < here; ++i) {
      s << (i ? "," : "") << R"({"name": "W)" << i << R"(", "rect": [10, )" << i * 30 << ", 500, 28], ";
      if (i % 3 == 0) s << R"("text": {"text": "<color=#FF6000>A: </color>Metin", "color": "#005F70"}})";
      if (i % 3 == 1) s << R"("image": {"color": "#FFFFFF", "fill": 0.5}})";
      if (i % 3 == 2)
        s << R"("image": {}, "button": {"onClick": [{"component": "Countdown", "handler": "BTN_Sec", "arg": 1}]}})";
    }
    s << "]}";
  }
  s << R"(,{"name": "Kontrol", "components": [)";
  for (int c = 0; c < kComponents; ++c)
    s << (c ? "," : "") << R"({"type": ")" << (c ? "Ticker" : "Countdown")
      << R"(", "fields": {"barIMG": "/Canvas/Panel)" << c % kPanels << R"(/W1"}})";
  s << "]}]}]}";
  return s.str();
}

std::size_t countObjects(const Engine& engine) {
  std::size_t n = 0;
  engine.forEachObject([&](GameObject&) { ++n; });
  return n;
}

void BM_FrameStep(benchmark::State& state) {
  Engine engine{EngineConfig{}};
  engine.log().setEcho(false);
  if (const auto scene = loadScene(engine, makeRegistry(), sceneOf1000Objects(), "bench.json"); !scene) {
    state.SkipWithError(scene.error().message.c_str());
    return;
  }
  engine.start();
  for (auto _ : state) engine.frame(1.0 / 60);
  state.counters["objects"] = static_cast<double>(countObjects(engine));
  state.counters["components"] = static_cast<double>(engine.componentsInStartOrder().size());
}
BENCHMARK(BM_FrameStep);

void BM_LoadSceneFile(benchmark::State& state) {
  const fs::path file =
      fs::temp_directory_path() / ("ys_bench_scene_" + std::to_string(::getpid()) + ".json");
  const std::string json = sceneOf1000Objects();
  const ComponentRegistry registry = makeRegistry();
  std::ofstream(file) << json;
  for (auto _ : state) {
    Engine engine{EngineConfig{}};
    const auto scene = loadSceneFile(engine, registry, file.string());
    if (!scene) state.SkipWithError(scene.error().message.c_str());
    benchmark::DoNotOptimize(engine.roots().data());
  }
  Engine counted{EngineConfig{}};
  (void)loadSceneFile(counted, registry, file.string());
  state.counters["objects"] = static_cast<double>(countObjects(counted));
  state.counters["bytes"] = static_cast<double>(json.size());
  fs::remove(file);
}
BENCHMARK(BM_LoadSceneFile)->Unit(benchmark::kMillisecond);

#ifdef YEDISORU_EXE
// Spawns the game with an empty script and waits for it; only that is timed.
double launchSeconds(const std::string& dataDir, const std::string& script) {
  std::vector<std::string> args = {YEDISORU_EXE,    "--headless", "--seed", "1",        "--assets",
                                   YEDISORU_ASSETS, "--data-dir", dataDir,  "--script", script};
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  const auto begin = std::chrono::steady_clock::now();
  pid_t pid = 0;
  int status = -1;
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) waitpid(pid, &status, 0);
  const auto end = std::chrono::steady_clock::now();
  posix_spawn_file_actions_destroy(&actions);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
  return std::chrono::duration<double>(end - begin).count();
}

// first_run: a fresh data folder each time (the game creates its files); then: the folder it left.
void BM_ProcessHeadlessEmptyScript(benchmark::State& state) {
  const bool firstRun = state.range(0) == 1;
  const fs::path root = fs::temp_directory_path() / ("ys_bench_launch_" + std::to_string(::getpid()));
  fs::create_directories(root);
  const std::string script = (root / "empty.scn").string();
  std::ofstream(script).close();
  const std::string data = (root / "data").string();
  if (!firstRun) launchSeconds(data, script);
  for (auto _ : state) {
    if (firstRun) fs::remove_all(data);
    const double seconds = launchSeconds(data, script);
    if (seconds < 0) {
      state.SkipWithError("yedisoru did not exit 0");
      break;
    }
    state.SetIterationTime(seconds);
  }
  fs::remove_all(root);
}
BENCHMARK(BM_ProcessHeadlessEmptyScript)
    ->ArgName("first_run")
    ->Arg(1)
    ->Arg(0)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
#endif

}  // namespace
}  // namespace ys

BENCHMARK_MAIN();
