#pragma once

#include <string>

#include "sdl_handles.h"

namespace ys {
class Engine;
}

namespace ys::sdl {

/// The sound device and the one music clip that plays. Without a device (no sound card) the game
/// runs silent: every call then does nothing.
class AudioPlayer {
 public:
  AudioPlayer();
  ~AudioPlayer();
  AudioPlayer(const AudioPlayer&) = delete;
  AudioPlayer& operator=(const AudioPlayer&) = delete;

  bool open() const { return open_; }
  /// Plays, looping, the clip of the music object that is shown (and stops when none is); pauses
  /// every sound while the engine's global audio pause is on.
  void sync(const Engine& engine);

 private:
  void playClip(const Engine& engine, const std::string& clip);
  void applyPause(bool paused);

  bool subsystem_ = false, open_ = false;
  std::string clip_;  // resource path of what plays; empty for nothing
  MusicPtr music_;
  bool paused_ = false;
};

}  // namespace ys::sdl
