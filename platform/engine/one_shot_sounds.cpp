#include "one_shot_sounds.h"

#include "game_object.h"

namespace ys {

namespace {
// A frame starts a handful of sounds at most; a front end looks every frame.
constexpr std::size_t kRecentStarts = 64;
}  // namespace

void OneShotSounds::start(const std::string& clip, bool paused) {
  if (paused || clip.empty()) return;
  ++counts_[clip];
  recent_.push_back({++serial_, clip});
  if (recent_.size() > kRecentStarts) recent_.pop_front();
}

void OneShotSounds::noticeShown(const GameObject& o, bool shown, bool paused) {
  if (const Sound* sound = o.sound()) {
    bool& wasShown = shown_[&o];
    if (shown && !wasShown && sound->onShow) start(sound->clip, paused);
    wasShown = shown;
  }
}

int OneShotSounds::startCount(const std::string& clip) const {
  const auto it = counts_.find(clip);
  return it == counts_.end() ? 0 : it->second;
}

std::vector<SoundStart> OneShotSounds::startsAfter(std::uint64_t serial) const {
  std::vector<SoundStart> out;
  for (const SoundStart& s : recent_)
    if (s.serial > serial) out.push_back(s);
  return out;
}

}  // namespace ys
