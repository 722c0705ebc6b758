#include "game/startup/surum_yonetimi.h"

namespace ys::game {

// ---- Scene fields -----------------------------------------------------------------------------------

void registerSCSurumYonetimi(ComponentRegistry& registry) {
  ComponentType<SCSurumYonetimi>(registry, "SCSurumYonetimi")
      .field("mevcutUygulamaSurumuUU", &SCSurumYonetimi::mevcutUygulamaSurumuUU);
}

}  // namespace ys::game
