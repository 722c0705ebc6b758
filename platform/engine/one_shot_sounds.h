#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace ys {

class GameObject;

/// One start of a one-shot sound, numbered so that a front end can play each start once.
struct SoundStart {
  std::uint64_t serial = 0;  // 1 for the first start since launch
  std::string clip;
};

/// The one-shot sounds the scene starts: a sound widget whose object has become shown, a button's
/// press sound, a sound the game starts itself. The engine records the starts; each front end plays
/// the ones it has not played yet. Under the global audio pause nothing starts, so a sound asked for
/// while the player has switched sound off is never heard, not even once the switch is back on.
class OneShotSounds {
 public:
  /// Starts `clip` unless `paused`.
  void start(const std::string& clip, bool paused);
  /// Starts the sound of `o`'s sound widget if the object has become shown since the last look;
  /// `shown`: whether it is shown now. The engine calls it for every object.
  void noticeShown(const GameObject& o, bool shown, bool paused);

  /// How many times `clip` has started since launch.
  int startCount(const std::string& clip) const;
  /// The starts after `serial`, oldest first; only the latest few are kept, far more than a frame makes.
  std::vector<SoundStart> startsAfter(std::uint64_t serial) const;
  std::uint64_t lastSerial() const { return serial_; }

 private:
  std::uint64_t serial_ = 0;
  std::deque<SoundStart> recent_;
  std::map<std::string, int> counts_;
  std::unordered_map<const GameObject*, bool> shown_;  // of each object with a sound widget, at the last look
};

}  // namespace ys
