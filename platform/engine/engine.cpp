#include "engine.h"

#include <algorithm>

namespace ys {

namespace {
// A stalled window (a drag, a breakpoint) must not jump the game by seconds.
constexpr double kMaxRealStep = 1.0 / 3.0;

void visit(GameObject& o, const std::function<void(GameObject&)>& fn) {
  fn(o);
  for (std::size_t i = 0; i < o.childCount(); ++i) visit(*o.child(i), fn);
}

// Depth first, with whether the object is shown: the state travels down, so no object asks its ancestors.
void visitShown(const GameObject& o, bool parentShown,
                const std::function<void(const GameObject&, bool shown)>& fn) {
  const bool shown = parentShown && o.activeSelf();
  fn(o, shown);
  for (std::size_t i = 0; i < o.childCount(); ++i) visitShown(*o.child(i), shown, fn);
}

bool catchesTaps(const GameObject& o) {
  if (const Image* img = o.image(); img && img->raycastTarget) return true;
  if (const Text* txt = o.text(); txt && txt->raycastTarget) return true;
  return false;
}
}  // namespace

bool TapResult::reached() const {
  return button != nullptr && button->button()->interactable;
}

Engine::Engine(EngineConfig config)
    : config_(std::move(config)), resources_(config_.assetsDir), random_(config_.seed) {}

Engine::~Engine() = default;

GameObject& Engine::addRoot(std::string name) {
  roots_.push_back(std::make_unique<GameObject>(std::move(name)));
  return *roots_.back();
}

void Engine::registerComponent(Component& c) {
  c.engine_ = this;
  startOrder_.push_back(&c);
}

GameObject* Engine::find(std::string_view path) const {
  return resolvePath(roots_, path);
}

void Engine::forEachObject(const std::function<void(GameObject&)>& fn) const {
  for (const auto& r : roots_) visit(*r, fn);
}

void Engine::start() {
  if (started_) return;
  while (startNext()) {
  }
}

bool Engine::startNext() {
  started_ = true;
  // Index, not iterator: a start may register no component, but stay safe if one ever does.
  if (nextToStart_ < startOrder_.size()) startOrder_[nextToStart_++]->start();
  return nextToStart_ < startOrder_.size();
}

void Engine::frame(double realDt) {
  ++frameCount_;
  const double step = std::clamp(realDt, 0.0, kMaxRealStep);
  deltaTime_ = static_cast<float>(step) * timeScale_;
  gameTime_ += deltaTime_;
  drainPosts();
  // Index loop: a step may not add components, but keep it safe against reallocation anyway.
  for (std::size_t i = 0; i < startOrder_.size(); ++i) {
    Component* c = startOrder_[i];
    if (c->gameObject().activeInHierarchy()) c->update(deltaTime_);
  }
  runDueContinuations();
  // One walk of the scene for both: what the frame has shown starts its motion and its sound.
  for (const auto& r : roots_) {
    visitShown(*r, true, [&](const GameObject& o, bool shown) {
      motion_.advance(o, shown, step);
      sounds_.noticeShown(o, shown, audioPaused_);
    });
  }
}

void Engine::after(float seconds, std::function<void()> fn) {
  continuations_.push_back({gameTime_ + seconds, continuationOrder_++, std::move(fn)});
}

void Engine::post(std::function<void()> fn) {
  std::lock_guard<std::mutex> lock(postsMutex_);
  posts_.push_back(std::move(fn));
}

void Engine::drainPosts() {
  std::vector<std::function<void()>> due;
  {
    std::lock_guard<std::mutex> lock(postsMutex_);
    due.swap(posts_);
  }
  for (auto& fn : due) fn();
}

void Engine::runDueContinuations() {
  // A small tolerance so that 0.3 s of 1/60 s frames resumes on the 18th frame, not the 19th.
  constexpr double kEpsilon = 1e-6;
  std::vector<Continuation> due;
  auto it = std::stable_partition(continuations_.begin(), continuations_.end(),
                                  [&](const Continuation& c) { return c.resumeAt > gameTime_ + kEpsilon; });
  std::move(it, continuations_.end(), std::back_inserter(due));
  continuations_.erase(it, continuations_.end());
  std::sort(due.begin(), due.end(),
            [](const Continuation& a, const Continuation& b) { return a.order < b.order; });
  for (auto& c : due) c.fn();
}

TapResult Engine::hitTest(Vec2 point) const {
  TapResult result;
  // Drawing order is depth first; the last drawn hit is the topmost.
  forEachObject([&](GameObject& o) {
    if (catchesTaps(o) && o.activeInHierarchy() && o.rect().contains(point)) result.hit = &o;
  });
  for (GameObject* o = result.hit; o != nullptr; o = o->parent()) {
    if (o->button() != nullptr) {
      result.button = o;
      break;
    }
  }
  return result;
}

TapResult Engine::tap(Vec2 point) {
  keys_.pointerUsed();
  TapResult result = hitTest(point);
  if (!result.reached()) return result;
  const Button& button = *result.button->button();
  button.click();
  motion_.tapped(*result.button);
  playSound(button.pressSound);
  // What the tap has shown (a pop-up) sounds now, not a frame later.
  for (const auto& r : roots_)
    visitShown(*r, true,
               [&](const GameObject& o, bool shown) { sounds_.noticeShown(o, shown, audioPaused_); });
  return result;
}

const GameObject* Engine::playingMusic() const {
  const GameObject* playing = nullptr;
  forEachObject([&](GameObject& o) {
    if (playing == nullptr && o.music() != nullptr && o.activeInHierarchy()) playing = &o;
  });
  return playing;
}

}  // namespace ys
