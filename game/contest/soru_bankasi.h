#pragma once

#include <vector>

#include "game/contest/soru_bankasi_lists.h"
#include "game/contest/soru_jeneratoru.h"
#include "platform/engine/component.h"

namespace ys {
class ComponentRegistry;
}

namespace ys::game {

/// The question bank: one list per category, filled when the component is constructed, before any
/// start handler runs, and never changed after. Each list holds the blank record at index 0, then
/// pool A (ids 101 to 172) and pool B (ids 501 to 536) in ascending order of id. The contest controller
/// finds a question by walking the list of the current category.
class SCSorular : public Component {
 public:
  SCSorular();

  std::vector<SoruJeneratoru> genelKulturSorulari;
  std::vector<SoruJeneratoru> populerKulturSorulari;
  std::vector<SoruJeneratoru> bilimSorulari;
  std::vector<SoruJeneratoru> sanatSorulari;

  /// The list of one category of the bank.
  const std::vector<SoruJeneratoru>& sorulariOf(BankList list) const;

 private:
  void K01GenelKulturSoruYukleyicisi();
  void K02PopulerKulturSoruYukleyicisi();
  void K03BilimSoruYukleyicisi();
  void K04SanatSorulari();
};

void registerSCSorular(ComponentRegistry& registry);

}  // namespace ys::game
