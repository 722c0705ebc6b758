#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "sdl_handles.h"

namespace ys {
class Engine;
}

namespace ys::sdl {

/// The sound device, the one music clip that plays and the one-shot sounds that play beside it.
/// Without a device (no sound card) the game runs silent: every call then does nothing.
class AudioPlayer {
 public:
  AudioPlayer();
  ~AudioPlayer();
  AudioPlayer(const AudioPlayer&) = delete;
  AudioPlayer& operator=(const AudioPlayer&) = delete;

  bool open() const { return open_; }
  /// Plays, looping, the clip of the music object that is shown (and stops when none is), and once
  /// each one-shot sound the engine has started since the last call; pauses the music and cuts the
  /// one-shot sounds short while the engine's global audio pause is on.
  void sync(const Engine& engine);

 private:
  void playClip(const Engine& engine, const std::string& clip);
  void applyPause(bool paused);
  void playStartedSounds(const Engine& engine);
  /// The decoded sound at resource path `clip`, decoded on first use; nullptr if it cannot be.
  Mix_Chunk* chunk(const Engine& engine, const std::string& clip);

  bool subsystem_ = false, open_ = false;
  std::string clip_;  // resource path of what plays; empty for nothing
  // The music is decoded from these bytes as it plays, so they outlive it (declared first).
  std::vector<std::uint8_t> musicBytes_;
  MusicPtr music_;
  bool paused_ = false;
  std::uint64_t soundsPlayed_ = 0;  // serial of the last one-shot start played
  std::map<std::string, ChunkPtr> chunks_;
};

}  // namespace ys::sdl
