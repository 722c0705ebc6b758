#include "game/wallet/wallet_record.h"

#include "game/save/save_records.h"
#include "game/wallet/kaynaklar.h"

namespace ys::game {

Status addWalletRecords(SaveRecordTable& table) {
  // First launch: no gold, no diamonds.
  return table.add(RecordBinding<KaynakKYon, SCKaynaklar>{
      .firstLaunch = {},
      .fill =
          [](KaynakKYon& record, const SCKaynaklar& kaynaklar) {
            record.altinSRC = kaynaklar.AltinPROP();
            record.elmasSRC = kaynaklar.ElmasPROP();
          },
      .copy =
          [](const KaynakKYon& record, SCKaynaklar& kaynaklar) {
            kaynaklar.AltinPROP(record.altinSRC);
            kaynaklar.ElmasPROP(record.elmasSRC);
          },
      .show =
          [](SCKaynaklar& kaynaklar) {
            kaynaklar.AltinAta();
            kaynaklar.ElmasAta();
          },
  });
}

}  // namespace ys::game
