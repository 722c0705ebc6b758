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

void registerComponents(ComponentRegistry& registry, const GameServices& services) {
  registerSCAyarlar(registry);
  registerSCRenkler(registry);
  registerSCSorular(registry);
  registerSCKaynaklar(registry);
  registerSCKategoriIslemleri(registry);
  registerSCYarismaIslemleri(registry);
  registerUntimedPlay(registry);
  registerSCKayitYoneticisi(registry);
  registerSCBaslangic(registry);
  registerSCSRNowStream(registry, services.adverts);
  registerSCOnYukleyici(registry);
  registerSCButonIslemleri(registry);
  registerSCSurumYonetimi(registry);
  registerSCOyunTasima(registry, services);
  registerStatsController(registry);
}

}  // namespace ys::game
