#include "platform/adnet/advert_screen.h"

#include <memory>
#include <string>

namespace ys::adnet {

namespace {

constexpr Rect kFullScreen{0, 0, 1080, 1920};
constexpr Rect kTitleArea{0, 360, 1080, 200};
constexpr Rect kCountdownArea{0, 760, 1080, 320};
constexpr Rect kCaptionArea{0, 1080, 1080, 140};
constexpr Rect kCloseArea{700, 80, 320, 140};

const Color kBackdrop = Color::fromBytes(18, 24, 38, 245);
const Color kLight = Color::fromBytes(255, 255, 255);
const Color kAccent = Color::fromBytes(255, 96, 0);
const Color kCloseFace = Color::fromBytes(0, 95, 112);

GameObject& addLabel(GameObject& parent, const char* name, const Rect& area, const char* text, float size,
                     const Color& color) {
  GameObject& o = parent.addChild(name);
  o.setRect(area);
  Text& t = o.addText();
  t.text = text;
  t.size = size;
  t.color = color;
  t.bold = true;
  return o;
}

}  // namespace

AdvertScreen& AdvertScreen::create(Engine& engine, SteadyClock clock, std::chrono::milliseconds length) {
  GameObject& root = engine.addRoot("SimulatedAdvert");
  root.setRect(kFullScreen);
  root.setActive(false);
  Image& backdrop = root.addImage();
  backdrop.color = kBackdrop;
  backdrop.raycastTarget = true;  // covers the game: a tap that misses the close control goes nowhere

  addLabel(root, "Title", kTitleArea, "Reklam", 96, kLight);
  GameObject& countdown = addLabel(root, "Countdown", kCountdownArea, "", 240, kAccent);
  addLabel(root, "Caption", kCaptionArea, "Ödüle kalan süre", 56, kLight);

  GameObject& close = root.addChild("Close");
  close.setRect(kCloseArea);
  close.addImage().color = kCloseFace;
  addLabel(close, "Label", kCloseArea, "Kapat", 64, kLight);

  auto owned = std::make_unique<AdvertScreen>(std::move(clock), length);
  AdvertScreen& screen = *owned;
  screen.countdown_ = countdown.text();
  root.addComponent(std::move(owned));
  engine.registerComponent(screen);

  Binding binding;
  binding.handler = "closeEarly";
  binding.invoke = [&screen] { screen.closeEarly(); };
  Button& closeButton = close.addButton();
  closeButton.onClick.push_back(std::move(binding));
  // A player without a touch screen closes it as any pop-up: Escape or the back key; the focus lands on it.
  closeButton.keys = {"Escape", "AC Back"};
  closeButton.primary = true;
  return screen;
}

AdvertScreen::AdvertScreen(SteadyClock clock, std::chrono::milliseconds length)
    : clock_(std::move(clock)), length_(length) {}

void AdvertScreen::open(Finished finished) {
  finished_ = std::move(finished);
  endsAt_ = clock_() + length_;
  showRemaining(length_);
  gameObject().setActive(true);
}

bool AdvertScreen::isOpen() const {
  return gameObject().activeSelf();
}

void AdvertScreen::closeEarly() {
  if (isOpen()) finish(false);
}

void AdvertScreen::detach() {
  finished_ = nullptr;
  gameObject().setActive(false);
}

void AdvertScreen::update(float /*dt*/) {
  if (!isOpen()) return;
  const auto remaining = endsAt_ - clock_();
  if (remaining <= std::chrono::steady_clock::duration::zero()) {
    finish(true);
    return;
  }
  showRemaining(remaining);
}

void AdvertScreen::finish(bool watched) {
  gameObject().setActive(false);
  if (auto finished = std::move(finished_)) {
    finished_ = nullptr;
    finished(watched);
  }
}

void AdvertScreen::showRemaining(std::chrono::steady_clock::duration remaining) {
  // Whole seconds, rounded up: "1" until the very end, never "0" while it still runs.
  const auto seconds = std::chrono::ceil<std::chrono::seconds>(remaining).count();
  countdown_->text = std::to_string(seconds);
}

}  // namespace ys::adnet
