#pragma once

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/scene/registry.h"

namespace ys::game {

class SCKayitYoneticisi;

/// The untimed-play setting of the settings screen. While it is on, a contest started from the
/// category screen runs with no countdown: the line stays full, the seconds show no time running out,
/// and a right answer pays the level's base prize with no time bonus. Off until the player turns it on.
class UntimedPlay : public Component {
 public:
  /// The switch shown while the setting is on (its tap turns it off), and the one shown while it is off.
  GameObject* onSwitch = nullptr;
  GameObject* offSwitch = nullptr;

  /// Finds the save manager and shows the switch of the setting as it stands (the save manager, later
  /// in start order, then loads the stored setting through restore()).
  void start() override;

  /// Handler of the two switches: turns the setting on or off, shows it and has it saved.
  void SetUntimed(bool on);

  /// Whether a contest that starts now runs untimed.
  bool untimed() const { return untimed_; }
  /// Takes the stored setting, as loaded at start, and shows it; nothing is written.
  void restore(bool on);

 private:
  bool untimed_ = false;
  SCKayitYoneticisi* kayitYoneticisi = nullptr;

  void showSwitch();
};

void registerUntimedPlay(ComponentRegistry& registry);

}  // namespace ys::game
