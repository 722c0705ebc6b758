#include "game/register_components.h"

#include "game/ads/srnow_stream.h"
#include "game/appearance/ayarlar.h"
#include "game/appearance/renkler.h"
#include "game/categories/kategori_islemleri.h"
#include "game/contest/soru_bankasi.h"
#include "game/contest/untimed_play.h"
#include "game/contest/yarisma_islemleri.h"
#include "game/save/kayit_yoneticisi.h"
#include "game/save/oyun_tasima.h"
#include "game/startup/baslangic.h"
#include "game/startup/buton_islemleri.h"
#include "game/startup/on_yukleyici.h"
#include "game/startup/surum_yonetimi.h"
#include "game/stats/stats_controller.h"
#include "game/wallet/kaynaklar.h"

namespace ys::game {

const std::vector<ComponentRegistration>& componentRegistrations() {
  static const std::vector<ComponentRegistration> registrations = {
      [](ComponentRegistry& r, const GameServices&) { registerSCAyarlar(r); },
      [](ComponentRegistry& r, const GameServices&) { registerSCRenkler(r); },
      [](ComponentRegistry& r, const GameServices&) { registerSCSorular(r); },
      [](ComponentRegistry& r, const GameServices&) { registerSCKaynaklar(r); },
      [](ComponentRegistry& r, const GameServices&) { registerSCKategoriIslemleri(r); },
      [](ComponentRegistry& r, const GameServices&) { registerSCYarismaIslemleri(r); },
      [](ComponentRegistry& r, const GameServices&) { registerUntimedPlay(r); },
      [](ComponentRegistry& r, const GameServices&) { registerSCKayitYoneticisi(r); },
      [](ComponentRegistry& r, const GameServices&) { registerSCBaslangic(r); },
      [](ComponentRegistry& r, const GameServices& s) { registerSCSRNowStream(r, s.adverts); },
      [](ComponentRegistry& r, const GameServices&) { registerSCOnYukleyici(r); },
      [](ComponentRegistry& r, const GameServices&) { registerSCButonIslemleri(r); },
      [](ComponentRegistry& r, const GameServices&) { registerSCSurumYonetimi(r); },
      [](ComponentRegistry& r, const GameServices& s) { registerSCOyunTasima(r, s); },
      [](ComponentRegistry& r, const GameServices&) { registerStatsController(r); },
  };
  return registrations;
}

void registerComponents(ComponentRegistry& registry, const GameServices& services) {
  for (const ComponentRegistration registration : componentRegistrations()) registration(registry, services);
}

}  // namespace ys::game
