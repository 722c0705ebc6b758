#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game_object.h"
#include "key_input.h"
#include "log.h"
#include "motion_clock.h"
#include "one_shot_sounds.h"
#include "random.h"
#include "resources.h"

namespace ys {

/// Where a tap at a point ends up.
struct TapResult {
  GameObject* hit = nullptr;     // the topmost drawn object under the point whose widget catches taps
  GameObject* button = nullptr;  // the nearest object with a Button at or above `hit`
  bool reached() const;          // a button was found and is interactable
};

struct EngineConfig {
  std::string assetsDir;             // packaged assets (resources by path)
  std::string dataDir;               // per-user persistent data folder, no trailing '/'
  std::uint64_t seed = 0;            // seed of the one random generator
  std::string groupSeparator = ".";  // of the "#,#" number format (from the locale)
};

/// The engine: the scene's objects, the frame clock, scaled time, timed continuations, taps,
/// resources, the random generator, the log, audio pause, quit and the data folder.
class Engine {
 public:
  explicit Engine(EngineConfig config);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // ---- Scene ---------------------------------------------------------------------------------
  /// Top-level objects, in drawing order.
  const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
  GameObject& addRoot(std::string name);
  void adoptRoot(std::unique_ptr<GameObject> root) { roots_.push_back(std::move(root)); }
  /// Registers a component (already added to its object) for start and update, in start order.
  void registerComponent(Component& c);
  const std::vector<Component*>& componentsInStartOrder() const { return startOrder_; }
  /// Resolves "/Root/A/#2/B": names from a root, "#n" for child n. nullptr when nothing is there.
  GameObject* find(std::string_view path) const;
  /// Every object in drawing order: depth first, a parent before its children.
  void forEachObject(const std::function<void(GameObject&)>& fn) const;

  /// Runs every start handler once, in start order. Call once, after the scene is bound.
  void start();
  /// Starts the next component in that order, as start() does for all of them at once; whether any
  /// is left. A browser page starts them a few at a time, so that it answers in between.
  bool startNext();
  bool started() const { return started_; }

  // ---- Frames and time -------------------------------------------------------------------------
  /// One frame of `realDt` seconds: the real step is clamped to 1/3 s and scaled by the time scale;
  /// then main-thread posts (service reports), the per-frame step of every component on an active
  /// object, then the continuations that are due; then motion moves on by the unscaled step and the
  /// sounds of objects that have become shown start.
  void frame(double realDt);
  std::uint64_t frameCount() const { return frameCount_; }
  /// Elapsed game time of the current frame.
  float deltaTime() const { return deltaTime_; }
  float timeScale() const { return timeScale_; }
  void setTimeScale(float scale) { timeScale_ = scale; }
  /// Game time since the scene started.
  double gameTime() const { return gameTime_; }

  /// Resumes `fn` between frames once `seconds` of game time have passed (on the main thread).
  void after(float seconds, std::function<void()> fn);
  std::size_t pendingContinuations() const { return continuations_.size(); }

  /// Queues `fn` to run on the main thread at the start of the next frame. Safe from any thread.
  void post(std::function<void()> fn);

  // ---- Input -----------------------------------------------------------------------------------
  TapResult hitTest(Vec2 point) const;
  /// Taps at a reference point: runs the bindings of the button it reaches, if any, then starts its
  /// press sound (after the bindings, so that switching sound on is heard and switching it off is not).
  /// The focus of the keys stops showing, as a tap is a pointer's.
  TapResult tap(Vec2 point);
  /// The button a pointer holds down now (it sinks while held), or nullptr once it is let go.
  void setHeldButton(const GameObject* button) { motion_.setHeld(button); }
  /// Keys and gamepad buttons: what every front end hands its key and controller events to.
  KeyInput& keys() { return keys_; }
  const KeyInput& keys() const { return keys_; }

  // ---- Services ---------------------------------------------------------------------------------
  Resources& resources() { return resources_; }
  const Resources& resources() const { return resources_; }
  Random& random() { return random_; }
  Log& log() { return log_; }
  const Log& log() const { return log_; }
  /// Shorthand for log().write(line).
  void logLine(std::string_view line) { log_.write(line); }

  bool audioPaused() const { return audioPaused_; }
  void setAudioPaused(bool paused) { audioPaused_ = paused; }
  /// Starts the one-shot sound at resource path `clip`, unless the audio is paused.
  void playSound(const std::string& clip) { sounds_.start(clip, audioPaused_); }
  /// The one-shot sounds started since launch, for the front ends to play and a script to check.
  const OneShotSounds& sounds() const { return sounds_; }

  /// The motion of the objects, on unscaled frame time; the reduced-motion setting is kept there.
  const MotionClock& motion() const { return motion_; }
  void setReducedMotion(bool reduced) { motion_.setReduced(reduced); }

  void quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  /// A file the player dropped on the window, kept until the game takes it (at most one waits: a later
  /// drop replaces an earlier one not yet taken).
  void dropFile(std::string path) { droppedFile_ = std::move(path); }
  /// The file dropped since the last call, or an empty path.
  std::string takeDroppedFile() { return std::exchange(droppedFile_, std::string()); }

  /// The per-user persistent data folder, without a trailing '/'.
  const std::string& dataFolder() const { return config_.dataDir; }
  /// The group separator of the "#,#" number format.
  const std::string& groupSeparator() const { return config_.groupSeparator; }

  /// The music object that plays now (active in the hierarchy, first in drawing order), or nullptr.
  const GameObject* playingMusic() const;

 private:
  struct Continuation {
    double resumeAt;
    std::uint64_t order;
    std::function<void()> fn;
  };

  void drainPosts();
  void runDueContinuations();

  EngineConfig config_;
  Resources resources_;
  Random random_;
  Log log_;
  OneShotSounds sounds_;
  MotionClock motion_;
  KeyInput keys_{*this};
  std::vector<std::unique_ptr<GameObject>> roots_;
  std::vector<Component*> startOrder_;
  std::vector<Continuation> continuations_;
  std::uint64_t continuationOrder_ = 0;
  std::mutex postsMutex_;
  std::vector<std::function<void()>> posts_;
  bool started_ = false;
  std::size_t nextToStart_ = 0;
  std::uint64_t frameCount_ = 0;
  float deltaTime_ = 0;
  float timeScale_ = 1;
  double gameTime_ = 0;
  bool audioPaused_ = false;
  bool quitRequested_ = false;
  std::string droppedFile_;
};

}  // namespace ys
