#include "audio_player.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/engine/engine.h"

namespace ys::sdl {

namespace {
// SDL_mixer reads a clip from its bytes; the stream closes with what it decodes.
SDL_RWops* readFrom(const std::vector<std::uint8_t>& bytes) {
  return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

// Without a sound card or a sound server SDL would still try every audio driver, and the ALSA
// library prints a page of errors on the way: better to know beforehand and say it in one line.
bool soundOutputLikely() {
  const auto set = [](const char* name) {
    const char* v = std::getenv(name);
    return v != nullptr && *v != '\0';
  };
  if (set("SDL_AUDIODRIVER") || set("PULSE_SERVER")) return true;
  std::error_code ec;
  if (std::filesystem::exists("/dev/snd", ec)) return true;
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR")) {
    const std::string dir(runtime);
    return std::filesystem::exists(dir + "/pulse/native", ec) ||
           std::filesystem::exists(dir + "/pipewire-0", ec);
  }
  return false;
}
}  // namespace

AudioPlayer::AudioPlayer() {
  // A game without sound is still a game: say why once and carry on.
  if (!soundOutputLikely()) {
    std::fprintf(stderr, "sound: no sound card found, playing silent\n");
    return;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    std::fprintf(stderr, "sound: no audio device (%s), playing silent\n", SDL_GetError());
    return;
  }
  subsystem_ = true;
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    std::fprintf(stderr, "sound: cannot open the audio device (%s), playing silent\n", Mix_GetError());
    return;
  }
  open_ = true;
}

AudioPlayer::~AudioPlayer() {
  if (open_) {
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    music_.reset();
    chunks_.clear();
    Mix_CloseAudio();
  }
  if (subsystem_) {
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
}

void AudioPlayer::sync(const Engine& engine) {
  if (!open_) return;
  const GameObject* playing = engine.playingMusic();
  const std::string clip = playing != nullptr ? playing->music()->clip : std::string();
  if (clip != clip_) playClip(engine, clip);
  applyPause(engine.audioPaused());
  playStartedSounds(engine);
}

void AudioPlayer::playStartedSounds(const Engine& engine) {
  for (const SoundStart& start : engine.sounds().startsAfter(soundsPlayed_)) {
    soundsPlayed_ = start.serial;
    Mix_Chunk* sound = chunk(engine, start.clip);
    // Every channel busy: this sound is skipped rather than cutting off one that plays.
    if (sound != nullptr) Mix_PlayChannel(-1, sound, 0);
  }
}

Mix_Chunk* AudioPlayer::chunk(const Engine& engine, const std::string& clip) {
  auto it = chunks_.find(clip);
  if (it == chunks_.end()) {
    ChunkPtr decoded;
    if (const auto bytes = engine.resources().loadClip(clip)) {
      decoded.reset(Mix_LoadWAV_RW(readFrom(*bytes), 1));
      if (!decoded) std::fprintf(stderr, "sound: cannot play %s (%s)\n", clip.c_str(), Mix_GetError());
    }
    // A sound that cannot be decoded is remembered as such, so it is not tried (and reported) again.
    it = chunks_.emplace(clip, std::move(decoded)).first;
  }
  return it->second.get();
}

void AudioPlayer::playClip(const Engine& engine, const std::string& clip) {
  Mix_HaltMusic();
  music_.reset();
  clip_ = clip;
  if (clip.empty()) return;
  auto bytes = engine.resources().loadClip(clip);
  if (!bytes) return;
  musicBytes_ = std::move(*bytes);
  music_.reset(Mix_LoadMUS_RW(readFrom(musicBytes_), 1));
  if (!music_ || Mix_PlayMusic(music_.get(), -1) != 0) {
    std::fprintf(stderr, "sound: cannot play %s (%s)\n", clip.c_str(), Mix_GetError());
    music_.reset();
    return;
  }
  // A clip that starts while everything is paused starts paused.
  if (paused_) Mix_PauseMusic();
}

void AudioPlayer::applyPause(bool paused) {
  if (paused == paused_) return;
  paused_ = paused;
  if (paused) {
    // A one-shot sound belongs to its moment: it is cut, not kept to finish when sound comes back.
    Mix_HaltChannel(-1);
    Mix_PauseMusic();
  } else {
    Mix_ResumeMusic();
  }
}

}  // namespace ys::sdl
