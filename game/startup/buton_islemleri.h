#pragma once

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/scene/registry.h"

namespace ys::game {

class SCYarismaIslemleri;

/// Two small buttons of the quiz screen: the outline switch of the question text and the way back
/// to the category screen.
class SCButonIslemleri : public Component {
 public:
  // Public members first, then private ones; the fields keep the game's own order within each group.
  Outline* soruMetni = nullptr;

  void start() override;

  void MetinKonturAK();
  /// Drops the running contest, prize unpaid, and shows the category screen; saves nothing.
  void BTN_YarismaEkraniGeri();

 private:
  // Not saved: every run starts with the outline on.
  bool konturDurumu = true;
  SCYarismaIslemleri* yarismaIslemleri = nullptr;
};

void registerSCButonIslemleri(ComponentRegistry& registry);

}  // namespace ys::game
