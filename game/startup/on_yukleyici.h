#pragma once

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/scene/registry.h"

namespace ys::game {

class SCAyarlar;

/// The preloader: waits half a second of game time, fills its bar at a third a second, then hides
/// itself and shows the start button. Also carries the quit handler and the handler that gives the
/// quiz screen its stored text colours.
class SCOnYukleyici : public Component {
 public:
  // Public members first, then private ones; the fields keep the game's own order within each group.
  GameObject* preGO = nullptr;
  Image* preUstBar = nullptr;
  GameObject* baslatBTN = nullptr;

  void start() override;
  /// Fills the bar while preAktif; does nothing otherwise.
  void update(float dt) override;

  /// Quits at once; nothing is saved here, every change was written when it was made.
  void BTN_OyundanCik();
  /// The stored colours of the option texts, then of the question text.
  void BTN_RenkAta();

 private:
  bool preAktif = false;
  SCAyarlar* ayarlarSC = nullptr;

  void OnYukleyiciCalistir();
};

void registerSCOnYukleyici(ComponentRegistry& registry);

}  // namespace ys::game
