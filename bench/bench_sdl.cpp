// Drawing cost of the SDL front end offscreen at the reference size (1080 x 1920, software renderer),
// beside the floor: clearing the same empty frame with SDL alone.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/engine/engine.h"
#include "platform/sdl/sdl_front_end.h"

namespace {

const std::string kSprites =
    (std::filesystem::path(__FILE__).parent_path().parent_path() / "tests" / "data").string();

void pinDrivers() {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
}

// 301 objects: a background, then a 10 x 10 grid of cells, each a rounded bar sprite with a
// filled share, a plain badge, and a label (every third outlined) -- a busy quiz screen.
void buildScene(ys::Engine& engine) {
  ys::GameObject& root = engine.addRoot("Root");
  root.setRect({0, 0, 1080, 1920});
  root.addImage().color = ys::Color::fromBytes(0xF4, 0xE9, 0xD8);
  for (int i = 0; i < 100; ++i) {
    const float x = static_cast<float>(i % 10) * 108, y = static_cast<float>(i / 10) * 192;
    std::string name = "Bar";
    name += std::to_string(i);  // (not "Bar" + ...: GCC 12 warns falsely on that at -O2)
    ys::GameObject& bar = root.addChild(name);
    bar.setRect({x + 4, y + 10, 100, 60});
    ys::Image& img = bar.addImage();
    img.sprite = engine.resources().loadSprite("sprites/rounded_bar");
    img.setFillAmount(static_cast<float>(i % 10 + 1) / 10);
    ys::GameObject& badge = bar.addChild("Badge");
    badge.setRect({x + 20, y + 80, 68, 40});
    badge.addImage().color = ys::Color::fromBytes(0x00, 0x5F, 0x70);
    ys::GameObject& label = bar.addChild("Label");
    label.setRect({x, y + 120, 108, 70});
    ys::Text& text = label.addText();
    text.text = i % 4 == 0 ? "<color=#FF6000>Soru</color> " : "Şık ";
    text.text += std::to_string(i);
    text.size = 26;
    text.color = ys::Color::fromBytes(0x20, 0x20, 0x20);
    if (i % 3 == 0) label.addOutline().color = ys::Color::fromBytes(0xFF, 0xFF, 0xFF);
  }
}

std::unique_ptr<ys::FrontEnd> offscreen() {
  pinDrivers();
  ys::SdlOptions options;
  options.offscreen = true;
  auto made = ys::makeSdlFrontEnd(options);
  if (!made) {
    std::fprintf(stderr, "bench_sdl: %s\n", made.error().message.c_str());
    return nullptr;
  }
  return std::move(made).value();
}

ys::EngineConfig benchConfig() {
  ys::EngineConfig config;
  config.assetsDir = kSprites;
  return config;
}

// Every object drawn again, with the sprite and text caches warm: the cost of a frame that changed.
void BM_DrawFrame300Objects(benchmark::State& state) {
  ys::Engine engine(benchConfig());
  buildScene(engine);
  auto frontEnd = offscreen();
  if (!frontEnd) return state.SkipWithError("no front end");
  frontEnd->present(engine, true);
  for (auto _ : state) frontEnd->present(engine, true);
}
BENCHMARK(BM_DrawFrame300Objects)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// A frame on which nothing changed: only the digest of the scene is taken.
void BM_StillFrame300Objects(benchmark::State& state) {
  ys::Engine engine(benchConfig());
  buildScene(engine);
  auto frontEnd = offscreen();
  if (!frontEnd) return state.SkipWithError("no front end");
  frontEnd->present(engine, true);
  for (auto _ : state) frontEnd->present(engine, false);
}
BENCHMARK(BM_StillFrame300Objects)->Unit(benchmark::kMicrosecond);

// A screenshot of that frame: drawn with every sprite sharp, read back and written as a PNG.
void BM_Screenshot300Objects(benchmark::State& state) {
  ys::Engine engine(benchConfig());
  buildScene(engine);
  auto frontEnd = offscreen();
  if (!frontEnd) return state.SkipWithError("no front end");
  const std::string file = (std::filesystem::temp_directory_path() / "bench_sdl_shot.png").string();
  for (auto _ : state)
    if (const ys::Status shot = frontEnd->screenshot(engine, file); !shot)
      return state.SkipWithError(shot.error().message.c_str());
  std::filesystem::remove(file);
}
BENCHMARK(BM_Screenshot300Objects)->Unit(benchmark::kMillisecond);

// The floor: SDL alone clearing an empty 1080 x 1920 target on the same driver and renderer.
void BM_FloorEmptyFrame(benchmark::State& state) {
  pinDrivers();
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return state.SkipWithError(SDL_GetError());
  SDL_Window* window = SDL_CreateWindow("floor", 0, 0, 108, 192, SDL_WINDOW_HIDDEN);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
  SDL_Texture* target =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 1080, 1920);
  SDL_SetRenderTarget(renderer, target);
  for (auto _ : state) {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderFlush(renderer);
  }
  SDL_DestroyTexture(target);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
}
BENCHMARK(BM_FloorEmptyFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
