// Music and the global pause, heard through SDL's disk audio driver, which writes what it plays
// to a file as fast as it can.
#include <cstdint>
#include <fstream>
#include <thread>
#include <vector>

#include "sdl_test_support.h"

namespace ys::sdltest {
namespace {

class Sound : public SdlFixture {
 protected:
  void SetUp() override {
    SdlFixture::SetUp();
    output_ = (scratch_ / "played.raw").string();
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", output_.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);
    open();
    GameObject& root = engine_.addRoot("Root");
    high_ = &root.addChild("High");
    high_->addMusic().clip = "sound/tone";
    low_ = &root.addChild("Low");
    low_->addMusic().clip = "sound/low";
    low_->setActive(false);
  }
  void TearDown() override {
    SdlFixture::TearDown();
    unsetenv("SDL_DISKAUDIOFILE");
    unsetenv("SDL_DISKAUDIODELAY");
  }

  std::uintmax_t written() const {
    std::error_code ec;
    const auto n = std::filesystem::file_size(output_, ec);
    return ec ? 0 : n;
  }

  /// Runs frames until the device has written `bytes` more than `from`; false if it never does.
  bool runUntilWritten(Engine& engine, std::uintmax_t from, std::uintmax_t bytes) {
    for (int i = 0; i < 2'000'000; ++i) {
      if (written() >= from + bytes) return true;
      engine.frame(1.0 / 60);
      frontEnd_->syncAudio(engine);
      std::this_thread::yield();
    }
    return false;
  }

  /// Brings the sound in line with the engine, then tells whether the output holds any sound in a
  /// stretch written well after that: what was mixed before may still be on its way to the file.
  bool hearSomething() { return hearSomething(engine_); }
  bool hearSomething(Engine& engine) {
    constexpr std::uintmax_t kInFlight = 64 * 1024, kListen = 16 * 1024;
    // The mark is taken once the change is in force: the device writes far too fast to take it before.
    frontEnd_->syncAudio(engine);
    const std::uintmax_t from = written() + kInFlight;
    EXPECT_TRUE(runUntilWritten(engine, from, kListen)) << "the audio device wrote nothing";
    std::ifstream in(output_, std::ios::binary);
    in.seekg(static_cast<std::streamoff>(from));
    std::vector<char> samples(kListen);
    in.read(samples.data(), static_cast<std::streamsize>(samples.size()));
    for (const char s : samples)
      if (s != 0) return true;
    return false;
  }

  std::string output_;
  GameObject* high_ = nullptr;
  GameObject* low_ = nullptr;
};

TEST_F(Sound, MusicPlaysWhileShownAndTheGlobalPauseSilencesIt) {
  EXPECT_TRUE(hearSomething()) << "music shown";

  engine_.setAudioPaused(true);
  EXPECT_FALSE(hearSomething()) << "paused";
  // A clip that starts during the pause waits for it to end too.
  high_->setActive(false);
  low_->setActive(true);
  EXPECT_FALSE(hearSomething()) << "another clip, still paused";

  engine_.setAudioPaused(false);
  EXPECT_TRUE(hearSomething()) << "pause lifted";

  low_->setActive(false);
  EXPECT_FALSE(hearSomething()) << "no music object shown";
}

// The game's own right-answer sound, as its pop-up carries it, beside no music: what the device
// writes while the pop-up has just opened is that sound.
TEST_F(Sound, ARightAnswersSoundIsHeardOnceItsPopUpShowsAndNeverUnderThePause) {
  EngineConfig config;
  config.assetsDir = std::string(YEDISORU_SOURCE_DIR) + "/assets";
  Engine game(config);
  GameObject& popUp = game.addRoot("DogruCevap");
  popUp.addSound().clip = "Efekt/DogruCevap";
  popUp.setActive(false);
  EXPECT_FALSE(hearSomething(game)) << "nothing shown";

  popUp.setActive(true);
  game.frame(1.0 / 60);
  EXPECT_TRUE(hearSomething(game)) << "the pop-up has just opened";
  constexpr std::uintmax_t kTwoSeconds = 2 * 4 * 48000;  // far more than the sound lasts, at any rate
  ASSERT_TRUE(runUntilWritten(game, written(), kTwoSeconds));
  EXPECT_FALSE(hearSomething(game)) << "the sound is over and does not repeat while the pop-up stays";

  // Shown again under the pause, then the pause lifted: the sound was never started.
  popUp.setActive(false);
  game.frame(1.0 / 60);
  game.setAudioPaused(true);
  popUp.setActive(true);
  game.frame(1.0 / 60);
  game.setAudioPaused(false);
  EXPECT_FALSE(hearSomething(game)) << "asked for while paused";

  // Started, then cut by the pause: lifting it does not bring back the rest.
  popUp.setActive(false);
  game.frame(1.0 / 60);
  popUp.setActive(true);
  game.frame(1.0 / 60);
  frontEnd_->syncAudio(game);
  game.setAudioPaused(true);
  frontEnd_->syncAudio(game);
  game.setAudioPaused(false);
  EXPECT_FALSE(hearSomething(game)) << "cut by the pause";
}

}  // namespace
}  // namespace ys::sdltest
