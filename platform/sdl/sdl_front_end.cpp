#include "sdl_front_end.h"

#include <SDL.h>

#include <algorithm>
#include <optional>

#include "audio_player.h"
#include "frame_clock.h"
#include "game_controllers.h"
#include "platform/engine/engine.h"
#include "platform/render/draw_list.h"
#include "platform/render/frame_digest.h"
#include "platform/render/letterbox.h"
#include "png_file.h"
#include "scene_painter.h"
#include "sdl_handles.h"
#include "sdl_libraries.h"
#include "window_icon.h"

namespace ys {

namespace {

using namespace ys::sdl;
using render::kReferenceHeight;
using render::kReferenceWidth;

constexpr int kReferenceW = static_cast<int>(kReferenceWidth);
constexpr int kReferenceH = static_cast<int>(kReferenceHeight);
constexpr int kDefaultWindowW = 540, kDefaultWindowH = 960;

// The default window keeps the layout's 9:16 but shrinks to fit a small screen.
void defaultWindowSize(int& w, int& h) {
  w = kDefaultWindowW;
  h = kDefaultWindowH;
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0 && usable.h * 9 / 10 < h) {
    h = usable.h * 9 / 10;
    w = h * 9 / 16;
  }
}

TexturePtr makeReferenceTarget(SDL_Renderer* renderer) {
  return TexturePtr(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                      kReferenceW, kReferenceH));
}

class SdlFrontEnd final : public FrontEnd {
 public:
  explicit SdlFrontEnd(const SdlOptions& options);
  bool ready() const { return painter_ != nullptr; }
  /// Why it is not ready.
  const std::string& startError() const { return startError_; }

  void runFrames(const FrameCallback& frame) override;
  bool pumpEvents(Engine& engine, bool acceptTaps) override;
  void syncAudio(const Engine& engine) override;
  void present(const Engine& engine, bool force) override;
  Status screenshot(const Engine& engine, const std::string& path) override;

 private:
  /// Blocks until the next frame is due (vsync or a steady 60 Hz); the real seconds since the last.
  double waitForNextFrame();
  std::optional<Vec2> windowToReference(float x, float y) const;
  std::optional<Vec2> touchToReference(float nx, float ny) const;
  void press(Engine& engine, std::optional<Vec2> at);
  void release(Engine& engine, std::optional<Vec2> at);

  // Declared first, so SDL goes down after everything that was made with it.
  SdlLibraries libraries_;
  bool offscreen_;
  WindowPtr window_;
  RendererPtr renderer_;
  bool vsync_ = false;
  TexturePtr frameTarget_;       // offscreen: the 1080 x 1920 frame everything is drawn into
  TexturePtr screenshotTarget_;  // in a window: made on the first screenshot
  std::unique_ptr<ScenePainter> painter_;
  std::unique_ptr<AudioPlayer> audio_;
  std::unique_ptr<GameControllers> controllers_;
  FrameClock clock_;
  render::DrawList list_;  // of the last frame presented, kept for its memory

  std::optional<std::uint64_t> drawnState_;  // digest of what the screen shows now, at its pixels
  bool exposed_ = true;                      // the window needs drawing whatever the scene says
  bool presentedWithVsync_ = false;
  bool closed_ = false;
  std::string startError_;
  std::optional<Vec2> pressedAt_;  // where the pointer that is down went down
  const GameObject* pressedButton_ = nullptr;
};

SdlFrontEnd::SdlFrontEnd(const SdlOptions& options)
    : libraries_(options.offscreen), offscreen_(options.offscreen) {
  const auto fail = [&](std::string message) { startError_ = std::move(message); };
  if (!libraries_.status()) {
    fail(libraries_.status().error().message);
    return;
  }

  int w = options.width, h = options.height;
  Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI;
  if (offscreen_) {
    // The dummy driver's window is only there to hold the renderer; the frame is a texture.
    w = kReferenceW / 10;
    h = kReferenceH / 10;
    flags |= SDL_WINDOW_HIDDEN;
  } else {
    if (w <= 0 || h <= 0) defaultWindowSize(w, h);
    flags |= SDL_WINDOW_RESIZABLE;
    if (options.fullscreen) {
      flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
      // Made at the screen's size: without a window manager (a kiosk, an X server for tests) nobody
      // else would make it so, while SDL would still draw as if it were.
      SDL_DisplayMode desktop;
      if (SDL_GetDesktopDisplayMode(0, &desktop) == 0) {
        w = desktop.w;
        h = desktop.h;
      }
    }
  }
  window_.reset(SDL_CreateWindow("Yedi Soru", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags));
  if (!window_) {
    fail(std::string("cannot open a window: ") + SDL_GetError());
    return;
  }
  if (!offscreen_) setWindowIcon(window_.get(), options.iconFile);

  const Uint32 rendererFlags =
      offscreen_ ? SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE
                 : SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE;
  renderer_.reset(SDL_CreateRenderer(window_.get(), -1, rendererFlags));
  if (!renderer_ && !offscreen_)
    renderer_.reset(
        SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE));
  if (!renderer_) {
    fail(std::string("cannot create a renderer: ") + SDL_GetError());
    return;
  }
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer_.get(), &info) == 0)
    vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;

  if (offscreen_) {
    frameTarget_ = makeReferenceTarget(renderer_.get());
    if (!frameTarget_ || SDL_SetRenderTarget(renderer_.get(), frameTarget_.get()) != 0) {
      fail(std::string("cannot create the offscreen frame: ") + SDL_GetError());
      return;
    }
  }
  audio_ = std::make_unique<AudioPlayer>();
  if (!offscreen_) controllers_ = std::make_unique<GameControllers>();
  painter_ = std::make_unique<ScenePainter>(renderer_.get(), options.assetsDir);
}

std::optional<Vec2> SdlFrontEnd::windowToReference(float x, float y) const {
  // Events come in window coordinates; on a high-density display the renderer has more pixels.
  int ww = 0, wh = 0, pw = 0, ph = 0;
  SDL_GetWindowSize(window_.get(), &ww, &wh);
  SDL_GetRendererOutputSize(renderer_.get(), &pw, &ph);
  if (ww <= 0 || wh <= 0) return std::nullopt;
  const float sx = static_cast<float>(pw) / static_cast<float>(ww);
  const float sy = static_cast<float>(ph) / static_cast<float>(wh);
  return Letterbox(pw, ph).toReference(x * sx, y * sy);
}

std::optional<Vec2> SdlFrontEnd::touchToReference(float nx, float ny) const {
  // Touch points are fractions of the window.
  int pw = 0, ph = 0;
  SDL_GetRendererOutputSize(renderer_.get(), &pw, &ph);
  return Letterbox(pw, ph).toReference(nx * static_cast<float>(pw), ny * static_cast<float>(ph));
}

// A tap is a press and a release on the same button, as on a phone: sliding off cancels it.
void SdlFrontEnd::press(Engine& engine, std::optional<Vec2> at) {
  pressedAt_ = at;
  const TapResult hit = at ? engine.hitTest(*at) : TapResult{};
  pressedButton_ = hit.button;
  // Only a button that would take the tap sinks under the finger.
  engine.setHeldButton(hit.reached() ? hit.button : nullptr);
}

void SdlFrontEnd::release(Engine& engine, std::optional<Vec2> at) {
  const bool wasPressed = pressedAt_.has_value();
  pressedAt_.reset();
  engine.setHeldButton(nullptr);
  if (!wasPressed || !at || engine.hitTest(*at).button != pressedButton_) return;
  engine.tap(*at);
}

bool SdlFrontEnd::pumpEvents(Engine& engine, bool acceptTaps) {
  SDL_Event e;
  while (SDL_PollEvent(&e) != 0) {
    // Under a script the player's pointer, keys and gamepad over the window are not the input: the
    // script plays as it would headless.
    if (!acceptTaps &&
        (e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP || e.type == SDL_FINGERDOWN ||
         e.type == SDL_FINGERUP || e.type == SDL_KEYDOWN || e.type == SDL_CONTROLLERBUTTONDOWN))
      continue;
    switch (e.type) {
      case SDL_QUIT:
        closed_ = true;
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
            e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN)
          exposed_ = true;
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        // SDL also turns touches into mouse clicks; those arrive below as touches already.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        const auto at = windowToReference(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
        e.type == SDL_MOUSEBUTTONDOWN ? press(engine, at) : release(engine, at);
        break;
      }
      case SDL_FINGERDOWN:
      case SDL_FINGERUP: {
        const auto at = touchToReference(e.tfinger.x, e.tfinger.y);
        e.type == SDL_FINGERDOWN ? press(engine, at) : release(engine, at);
        break;
      }
      case SDL_KEYDOWN:
        // A held key repeats only where that means something: walking the focus.
        if (e.key.repeat == 0 || isWalkKey(SDL_GetKeyName(e.key.keysym.sym)))
          engine.keys().pressKey(SDL_GetKeyName(e.key.keysym.sym), (e.key.keysym.mod & KMOD_SHIFT) != 0);
        break;
      case SDL_DROPFILE:
        // Only a player drops files; under a script the `drop` command stands for it.
        if (acceptTaps && e.drop.file != nullptr) engine.dropFile(e.drop.file);
        SDL_free(e.drop.file);
        break;
      default:
        if (controllers_) controllers_->handle(e, engine);
        break;
    }
  }
  return !closed_;
}

void SdlFrontEnd::runFrames(const FrameCallback& frame) {
  while (frame(waitForNextFrame())) {
  }
}

double SdlFrontEnd::waitForNextFrame() {
  const double dt = clock_.waitForNextFrame(presentedWithVsync_);
  presentedWithVsync_ = false;
  return dt;
}

void SdlFrontEnd::syncAudio(const Engine& engine) {
  audio_->sync(engine);
}

void SdlFrontEnd::present(const Engine& engine, bool force) {
  render::buildDrawList(engine, list_);
  const render::DrawList& list = list_;
  int pw = kReferenceW, ph = kReferenceH;
  if (!offscreen_) SDL_GetRendererOutputSize(renderer_.get(), &pw, &ph);
  const Letterbox box(pw, ph);
  const std::uint64_t state = render::digestAtDevicePixels(list, box);
  // A screen that would look as it does is left as it is: a quiz spends most of its time waiting,
  // and its countdown line moves a whole pixel only a few times a second.
  if (!force && !exposed_ && drawnState_ == state && !painter_->sharperSpriteReady()) return;
  if (offscreen_) {
    // Nobody watches an offscreen frame come in: it is there for pictures, so it is always finished.
    painter_->paint(list, engine.resources(), box, true);
    // Nothing presents an offscreen frame, so nothing else would make SDL carry out what was queued.
    SDL_RenderFlush(renderer_.get());
  } else {
    painter_->paint(list, engine.resources(), box);
    SDL_RenderPresent(renderer_.get());
    presentedWithVsync_ = vsync_;
  }
  drawnState_ = state;
  exposed_ = false;
}

Status SdlFrontEnd::screenshot(const Engine& engine, const std::string& path) {
  // The picture is of the reference frame, whatever the size of the window, with every sprite sharp.
  if (offscreen_) {
    present(engine, false);  // the frame already drawn serves, unless the scene has changed since
  } else {
    if (!screenshotTarget_) screenshotTarget_ = makeReferenceTarget(renderer_.get());
    if (!screenshotTarget_ || SDL_SetRenderTarget(renderer_.get(), screenshotTarget_.get()) != 0)
      return Error{std::string("screenshot: cannot draw the frame: ") + SDL_GetError()};
    render::buildDrawList(engine, list_);
    painter_->paint(list_, engine.resources(), Letterbox(kReferenceW, kReferenceH), true);
  }
  // Without alpha: blended text leaves the frame not quite opaque, which a picture should not show.
  const ReadRows read = [&](int top, int rows, std::uint8_t* pixels) -> Status {
    const SDL_Rect strip{0, top, kReferenceW, rows};
    if (SDL_RenderReadPixels(renderer_.get(), &strip, SDL_PIXELFORMAT_RGB24, pixels, kReferenceW * 3) == 0)
      return {};
    return Error{SDL_GetError()};
  };
  const Status written = writePng(kReferenceW, kReferenceH, read, path);
  if (!offscreen_) SDL_SetRenderTarget(renderer_.get(), nullptr);
  // The caller names the command; a prefix here was shown twice ("screenshot: screenshot: ...").
  return written;
}

}  // namespace

Result<std::unique_ptr<FrontEnd>> makeSdlFrontEnd(const SdlOptions& options) {
  auto frontEnd = std::make_unique<SdlFrontEnd>(options);
  if (!frontEnd->ready())
    return Error{frontEnd->startError().empty() ? "the SDL2 front end could not be started"
                                                : frontEnd->startError()};
  return std::unique_ptr<FrontEnd>(std::move(frontEnd));
}

}  // namespace ys
