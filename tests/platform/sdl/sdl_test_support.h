#pragma once

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "platform/engine/engine.h"
#include "platform/sdl/sdl_front_end.h"

namespace ys::sdltest {

inline const std::string kTestData = std::string(YEDISORU_SOURCE_DIR) + "/tests/data";

struct Rgb {
  int r = 0, g = 0, b = 0;
  bool operator==(const Rgb&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Rgb& c) {
  return os << "rgb(" << c.r << ", " << c.g << ", " << c.b << ")";
}

/// A screenshot read back from its PNG: what a player would have seen.
class Picture {
 public:
  explicit Picture(const std::string& file) : surface_(IMG_Load(file.c_str()), SDL_FreeSurface) {
    if (surface_) surface_.reset(SDL_ConvertSurfaceFormat(surface_.get(), SDL_PIXELFORMAT_RGB24, 0));
  }
  bool loaded() const { return surface_ != nullptr; }
  int width() const { return surface_->w; }
  int height() const { return surface_->h; }
  Rgb at(int x, int y) const {
    const auto* p = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch + x * 3;
    return {p[0], p[1], p[2]};
  }
  /// How many pixels of the rectangle have exactly this colour.
  int count(const Rgb& c, int x0 = 0, int y0 = 0, int x1 = -1, int y1 = -1) const {
    if (x1 < 0) x1 = width();
    if (y1 < 0) y1 = height();
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) n += at(x, y) == c;
    return n;
  }

 private:
  std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface_;
};

/// Pins SDL to the drivers that need no display and no sound card, and the software renderer, whose
/// pixels do not depend on the machine.
inline void useDummyDrivers() {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_RENDER_DRIVER", "software", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
}

/// An engine over the test assets with a front end drawing it; screenshots go to a scratch folder.
class SdlFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    useDummyDrivers();
    scratch_ = std::filesystem::temp_directory_path() /
               ("ys-sdl-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(scratch_);
  }
  void TearDown() override {
    frontEnd_.reset();
    std::filesystem::remove_all(scratch_);
  }

  /// Offscreen, or (with a size) a window on the dummy video driver.
  void open(int windowWidth = 0, int windowHeight = 0) {
    SdlOptions options;
    options.offscreen = windowWidth == 0;
    options.width = windowWidth;
    options.height = windowHeight;
    options.assetsDir = kTestData;
    auto made = makeSdlFrontEnd(options);
    ASSERT_TRUE(made) << made.error().message;
    frontEnd_ = std::move(made).value();
  }

  Picture shoot(const std::string& name = "shot.png") {
    const std::string file = (scratch_ / name).string();
    const Status shot = frontEnd_->screenshot(engine_, file);
    EXPECT_TRUE(shot) << shot.error().message;
    return Picture(file);
  }

  /// A plain coloured rectangle, which is how an image without a sprite is drawn.
  GameObject& box(GameObject& parent, const char* name, Rect r, Color c) {
    GameObject& o = parent.addChild(name);
    o.setRect(r);
    o.addImage().color = c;
    return o;
  }

  static EngineConfig testConfig() {
    EngineConfig config;
    config.assetsDir = kTestData;
    return config;
  }

  Engine engine_{testConfig()};
  std::unique_ptr<FrontEnd> frontEnd_;
  std::filesystem::path scratch_;
};

inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Rgb kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kWhite{255, 255, 255},
    kBlackRgb{0, 0, 0};

}  // namespace ys::sdltest
