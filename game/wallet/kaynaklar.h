#pragma once

#include <cstdint>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/scene/registry.h"
#include "platform/scene/scene_parts.h"

namespace ys::game {

class SCYarismaIslemleri;

/// The not-enough-gold pop-up (`yetersizKaynakGO`): the amount it says is needed.
struct YetersizAltin {
  Text* miktar = nullptr;
};

inline const ScenePartTable<YetersizAltin> kYetersizAltinParts{
    {"yetersizAltin.miktar", "#1/#0", &YetersizAltin::miktar},
};

/// The wallet: the gold and diamond balances, their texts, and the small gold operations that the
/// contest, the category screen, the shop and the adverts call. It never saves; its callers do.
class SCKaynaklar : public Component {
 public:
  // Public members first, then private ones; the fields keep the game's own order within each group.
  Text* kategoriAltinMetni = nullptr;
  Text* ayarAltinMetni = nullptr;
  Text* kategoriElmasMetni = nullptr;
  Text* ayarElmasMetni = nullptr;
  Text* dogruTopKazAltinTXT = nullptr;
  Text* yanlisTopKazAltinTXT = nullptr;
  GameObject* popUPlarGO = nullptr;
  GameObject* yetersizKaynakGO = nullptr;
  YetersizAltin yetersizAltin;  // filled as the scene loads, from kYetersizAltinParts
  GameObject* kayitHatasiGO = nullptr;

  /// Plain access to the balances: no check, no display, no save.
  std::int32_t AltinPROP() const { return altinKaynak; }
  void AltinPROP(std::int32_t value) { altinKaynak = value; }
  std::int32_t ElmasPROP() const { return elmasKaynak; }
  void ElmasPROP(std::int32_t value) { elmasKaynak = value; }

  void start() override;

  /// Shows the gold balance on the category and the settings screen.
  void AltinAta();
  /// Shows the diamond balance on the category and the settings screen.
  void ElmasAta();
  /// Takes a price off the gold, unchecked (the caller compares first), and shows the new gold.
  void NesneSatinAl(std::uint16_t gerekliKaynak);
  /// Opens the not-enough-gold pop-up with the amount needed; changes no balance.
  void YetersizKaynak(std::uint16_t neKadarGerekli);
  /// Opens the pop-up that tells the player a purchase was not made because it could not be saved,
  /// and that no gold was taken; changes no balance.
  void KayitYapilamadi();
  /// The reward of a random-gold advert: 64 to 128 gold, shown, not saved.
  void RastgeleAltinKazan();
  /// The reward of a double-prize advert: doubles the open pop-up's prize and rewrites both prize texts.
  void IkiKatAltinKazan();

 private:
  std::int32_t altinKaynak = 0;
  std::int32_t elmasKaynak = 0;

  SCYarismaIslemleri* yarismaIslemleri = nullptr;
};

void registerSCKaynaklar(ComponentRegistry& registry);

}  // namespace ys::game
