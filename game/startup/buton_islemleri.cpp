#include "game/startup/buton_islemleri.h"

#include "game/contest/yarisma_islemleri.h"

namespace ys::game {

void SCButonIslemleri::start() {
  yarismaIslemleri = getComponent<SCYarismaIslemleri>();
}

void SCButonIslemleri::MetinKonturAK() {
  soruMetni->enabled = !konturDurumu;
  konturDurumu = !konturDurumu;
}

void SCButonIslemleri::BTN_YarismaEkraniGeri() {
  yarismaIslemleri->BTN_KategorileriAc();
}

// ---- Scene fields and handlers ----------------------------------------------------------------------

void registerSCButonIslemleri(ComponentRegistry& registry) {
  ComponentType<SCButonIslemleri>(registry, "SCButonIslemleri")
      .field("soruMetni", &SCButonIslemleri::soruMetni)
      .handler("MetinKonturAK", &SCButonIslemleri::MetinKonturAK)
      .handler("BTN_YarismaEkraniGeri", &SCButonIslemleri::BTN_YarismaEkraniGeri);
}

}  // namespace ys::game
