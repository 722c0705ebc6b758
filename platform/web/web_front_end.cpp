#include "web_front_end.h"

#include <emscripten.h>

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/key_input.h"
#include "platform/render/accessible_controls.h"
#include "platform/render/draw_list.h"
#include "platform/render/frame_digest.h"
#include "platform/render/letterbox.h"
#include "platform/render/waiting_sprites.h"
#include "platform/web/draw_list_wire.h"
#include "platform/web/key_names.h"

// ---- The page's side (platform/web/page/game_page.js sets Module.ysPage) ---------------------------
// clang-format off
EM_JS(void, ys_page_paint, (const char* json), { Module.ysPage.paint(UTF8ToString(json)); });
EM_JS(void, ys_page_music, (const char* file, int paused), {
  Module.ysPage.setMusic(UTF8ToString(file), paused !== 0);
});
EM_JS(void, ys_page_sound, (const char* file), { Module.ysPage.playSound(UTF8ToString(file)); });
EM_JS(void, ys_page_announce, (const char* text), { Module.ysPage.announce(UTF8ToString(text)); });
EM_JS(void, ys_page_notice, (const char* text), { Module.ysPage.notice(UTF8ToString(text)); });
EM_JS(void, ys_page_controls, (const char* json, int hasBack), {
  Module.ysPage.setControls(UTF8ToString(json), hasBack !== 0);
});
EM_JS(void, ys_page_expect, (const char* json), { Module.ysPage.expect(UTF8ToString(json)); });
EM_JS(int, ys_page_canvas_width, (), { return Module.ysPage.canvasSize()[0]; });
EM_JS(int, ys_page_canvas_height, (), { return Module.ysPage.canvasSize()[1]; });
EM_JS(void, ys_page_ended, (), { Module.ysPage.ended(); });
// clang-format on

namespace ys {

namespace {

constexpr double kFirstFrame = 1.0 / 60;

struct PointerEvent {
  int kind;  // one of the page's POINTER_DOWN, POINTER_UP, POINTER_CANCEL
  double x, y;
};
constexpr int kPointerDown = 0, kPointerUp = 1;

class WebFrontEnd;
WebFrontEnd* current = nullptr;  // the page talks to one game

class WebFrontEnd final : public FrontEnd {
 public:
  explicit WebFrontEnd(WebOptions options) : options_(std::move(options)) { current = this; }
  ~WebFrontEnd() override {
    if (current == this) current = nullptr;
  }

  void pointer(const PointerEvent& e) { pointers_.push_back(e); }
  void key(std::string name, bool shift) { keys_.push_back({std::move(name), shift}); }
  void press(int control) { presses_.push_back(control); }
  /// While held (a phone turned on its side), no time passes and no input arrives: the game waits.
  void hold(bool on) { held_ = on; }

  void runFrames(const FrameCallback& frame) override {
    frame_ = frame;
    // The first frame at once: left to the browser's next animation frame, it would reach the
    // screen a frame later, with the page idle in between.
    browserFrame(this);
    if (ended_) return;
    // Throws back into the browser instead of returning: from now on the browser calls each frame.
    emscripten_set_main_loop_arg(&WebFrontEnd::browserFrame, this, 0, 1);
  }

  bool pumpEvents(Engine& engine, bool acceptTaps) override {
    const render::Letterbox box(ys_page_canvas_width(), ys_page_canvas_height());
    while (!pointers_.empty()) {
      const PointerEvent e = pointers_.front();
      pointers_.pop_front();
      if (!acceptTaps) continue;
      const std::optional<Vec2> at = box.toReference(static_cast<float>(e.x), static_cast<float>(e.y));
      if (e.kind == kPointerDown) {
        pressed_ = true;
        const TapResult hit = at ? engine.hitTest(*at) : TapResult{};
        pressedButton_ = hit.button;
        // Only a button that would take the tap sinks under the finger.
        engine.setHeldButton(hit.reached() ? hit.button : nullptr);
      } else if (e.kind == kPointerUp) {
        // A tap is a press and a release on the same button, as in the window: sliding off cancels.
        const bool wasPressed = pressed_;
        pressed_ = false;
        engine.setHeldButton(nullptr);
        if (wasPressed && at && engine.hitTest(*at).button == pressedButton_) engine.tap(*at);
      } else {
        pressed_ = false;
        engine.setHeldButton(nullptr);
      }
    }
    while (!presses_.empty()) {
      const auto index = static_cast<std::size_t>(presses_.front());
      presses_.pop_front();
      if (acceptTaps && index < controls_.size()) pressControl(engine, controls_[index]);
    }
    while (!keys_.empty()) {
      const KeyPress k = keys_.front();
      keys_.pop_front();
      if (acceptTaps) engine.keys().pressKey(k.name, k.shift);
    }
    return true;
  }

  /// A press of an accessible element is a tap on the centre of its button, if that tap still reaches
  /// it: the screen may have changed since the page was told.
  static void pressControl(Engine& engine, const render::AccessibleControl& control) {
    const Vec2 centre = control.rect.centre();
    const TapResult hit = engine.hitTest(centre);
    if (hit.reached() && hit.button == control.object) engine.tap(centre);
  }

  static void browserFrame(void* self) {
    auto& me = *static_cast<WebFrontEnd*>(self);
    double dt = 0;
    if (me.held_) {
      // No time passes, but the frame is still painted, at the canvas's new size, under the request
      // to turn the phone. What came meanwhile was meant for a screen the player could not see.
      me.pointers_.clear();
      me.keys_.clear();
      me.presses_.clear();
      me.lastFrame_.reset();
    } else {
      // The browser calls at its own pace; the engine clamps a long pause (a hidden page) itself.
      const double now = emscripten_get_now() / 1000.0;
      dt = me.lastFrame_ ? now - *me.lastFrame_ : kFirstFrame;
      me.lastFrame_ = now;
    }
    if (!me.frame_(dt)) {
      me.ended_ = true;
      emscripten_cancel_main_loop();
      ys_page_ended();  // the game asked to quit: the page keeps the saves and starts it again
    }
  }

  void syncAudio(const Engine& engine) override {
    const GameObject* playing = engine.playingMusic();
    const std::string clip = playing != nullptr ? playing->music()->clip : std::string();
    // Looked up only when the clip changes: assets do not change while the game runs.
    if (clip != clip_) {
      clip_ = clip;
      clipFile_ = engine.resources().clipFile(clip_).value_or("");
    }
    if (clipFile_ != musicFile_ || engine.audioPaused() != musicPaused_ || !musicSent_) {
      musicFile_ = clipFile_;
      musicPaused_ = engine.audioPaused();
      musicSent_ = true;
      ys_page_music(musicFile_.c_str(), musicPaused_ ? 1 : 0);
    }
    // After the pause has reached the page, which cuts what was playing.
    playStartedSounds(engine);
  }

  /// The one-shot sounds the engine has started since the last frame, each once.
  void playStartedSounds(const Engine& engine) {
    for (const SoundStart& start : engine.sounds().startsAfter(soundsPlayed_)) {
      soundsPlayed_ = start.serial;
      if (const auto file = engine.resources().clipFile(start.clip)) ys_page_sound(file->c_str());
    }
  }

  void present(const Engine& engine, bool force) override {
    const std::string said = web::liveText(engine, options_.spoken);
    if (said != said_) {
      said_ = said;
      ys_page_announce(said_.c_str());
    }
    sayNotices(engine);
    const int w = ys_page_canvas_width(), h = ys_page_canvas_height();
    if (w <= 0 || h <= 0) return;
    const render::Letterbox box(w, h);
    // Rebuilt in place: a still screen allocates nothing.
    render::buildDrawList(engine, list_);
    const render::DrawList& list = list_;
    // A quiz spends most of its time on a still screen, and a phone's battery should not repaint it:
    // the digest tells whether the pixels would change, and only then is the page's JSON written.
    // A canvas that changed size was cleared by the browser, so it is painted whatever the digest.
    const PaintedFrame frame{render::digestAtDevicePixels(list, box), w, h};
    if (!force && painted_ == frame) return;
    painted_ = frame;
    const std::string wire =
        web::drawListWire(list, box, w, h, [&](const std::string& path) -> const std::optional<std::string>& {
          return spriteFile(engine, path);
        });
    ys_page_paint(wire.c_str());
    sendControls(engine, box);
    sendWaiting(engine);
  }

  const std::optional<std::string>& spriteFile(const Engine& engine, const std::string& path) {
    auto it = spriteFiles_.find(path);
    if (it == spriteFiles_.end()) it = spriteFiles_.emplace(path, engine.resources().spriteFile(path)).first;
    return it->second;
  }

  /// What the screen holds one step away may come in any frame (BAŞLA at the end of the preloader's
  /// wait): the page is told as soon as it is painted, so that the frame that shows it need not wait
  /// for its pictures to decode. Each file once.
  void sendWaiting(const Engine& engine) {
    std::vector<std::string> files;
    for (const std::string& path : render::waitingSprites(engine)) {
      const std::optional<std::string>& file = spriteFile(engine, path);
      if (file && waitingSent_.insert(*file).second) files.push_back(*file);
    }
    if (!files.empty()) ys_page_expect(web::filesWire(files).c_str());
  }

  /// The controls change only with what the screen shows, so they are looked at when it is painted.
  void sendControls(const Engine& engine, const render::Letterbox& box) {
    controls_ = render::accessibleControls(engine);
    bool hasBack = false;
    for (const render::AccessibleControl& c : controls_)
      for (const std::string& k : c.object->button()->keys)
        hasBack = hasBack || k == "Escape" || k == "AC Back";
    std::string wire = web::controlsWire(controls_, box);
    if (wire == controlsSent_ && hasBack == hasBackSent_) return;
    controlsSent_ = std::move(wire);
    hasBackSent_ = hasBack;
    ys_page_controls(controlsSent_.c_str(), hasBack ? 1 : 0);
  }

  void sayNotices(const Engine& engine) {
    noticesOn_.resize(options_.notices.size());
    for (std::size_t i = 0; i < options_.notices.size(); ++i) {
      const bool on = web::noticeHolds(engine, options_.notices[i]);
      if (on && !noticesOn_[i]) ys_page_notice(options_.notices[i].text.c_str());
      noticesOn_[i] = on;
    }
  }

  Status screenshot(const Engine&, const std::string&) override {
    return Error{"the browser's canvas is the screen: take screenshots from the page"};
  }

 private:
  WebOptions options_;
  FrameCallback frame_;
  std::deque<PointerEvent> pointers_;
  struct KeyPress {
    std::string name;  // the desktop's name of the key
    bool shift;
  };
  std::deque<KeyPress> keys_;
  std::deque<int> presses_;  // accessible elements pressed, by their place in controls_
  bool held_ = false;
  std::vector<render::AccessibleControl> controls_;  // of the last frame painted, as the page has them
  std::string controlsSent_;
  bool hasBackSent_ = false;
  std::vector<bool> noticesOn_;
  bool pressed_ = false;
  const GameObject* pressedButton_ = nullptr;
  std::optional<double> lastFrame_;
  bool ended_ = false;     // the game asked to quit
  std::string clip_;       // resource path of the music shown; empty for none
  std::string clipFile_;   // its file; empty when there is none
  std::string musicFile_;  // the file the page was sent
  bool musicPaused_ = false;
  bool musicSent_ = false;
  std::uint64_t soundsPlayed_ = 0;  // serial of the last one-shot start played
  std::string said_;
  struct PaintedFrame {
    std::uint64_t digest;
    int width, height;
    bool operator==(const PaintedFrame&) const = default;
  };
  std::optional<PaintedFrame> painted_;
  render::DrawList list_;  // of the last frame, kept for its memory
  std::unordered_map<std::string, std::optional<std::string>> spriteFiles_;
  std::unordered_set<std::string> waitingSent_;  // files the page was told a screen holds one step away
};

}  // namespace

std::unique_ptr<FrontEnd> makeWebFrontEnd(WebOptions options) {
  return std::make_unique<WebFrontEnd>(std::move(options));
}

}  // namespace ys

// ---- What the page calls -----------------------------------------------------------------------------
extern "C" {

/// A pointer went down (0), up (1) or was cancelled (2) at (x, y) in the canvas's device pixels.
EMSCRIPTEN_KEEPALIVE void ys_web_pointer(int kind, double x, double y) {
  if (ys::current != nullptr) ys::current->pointer({kind, x, y});
}

/// The page's accessible element number `control` (in the order it was given them) was pressed.
EMSCRIPTEN_KEEPALIVE void ys_web_press(int control) {
  if (ys::current != nullptr && control >= 0) ys::current->press(control);
}

/// The page is turned on its side (1) and the game waits, or upright again (0).
EMSCRIPTEN_KEEPALIVE void ys_web_hold(int on) {
  if (ys::current != nullptr) ys::current->hold(on != 0);
}

/// A key went down, by its KeyboardEvent.code ("Enter", "ArrowDown", "Escape" ...); `repeat` when the
/// browser repeats a held key. Nonzero when the game takes the key, so that the page keeps the
/// browser from acting on it too. As on the desktop, a held key repeats only where that means
/// something: walking the focus.
EMSCRIPTEN_KEEPALIVE int ys_web_key(const char* code, int shift, int repeat) {
  const std::optional<std::string> name = ys::web::desktopKeyName(code);
  if (!name) return 0;
  if (ys::current != nullptr && (repeat == 0 || ys::isWalkKey(*name))) ys::current->key(*name, shift != 0);
  return 1;
}
}
