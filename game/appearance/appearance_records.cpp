#include "game/appearance/appearance_records.h"

#include "game/appearance/ayarlar.h"
#include "game/save/mirrored_fields.h"
#include "game/save/save_records.h"

namespace ys::game {

namespace {

// An owned-item flag of the record beside the controller's flag of the same item number.
struct OwnedItem {
  bool AyarNesneleriKYon::*stored;
  bool SCAyarlar::*owned;
};

constexpr OwnedItem kOwnedItems[] = {
#define YS_OWNED_ITEM_PAIR(id) {&AyarNesneleriKYon::nesne##id##KY, &SCAyarlar::nesne##id},
    YS_OWNED_ITEMS(YS_OWNED_ITEM_PAIR)
#undef YS_OWNED_ITEM_PAIR
};

using LookFields =
    MirroredFields<Mirrored<&ArayuzAyarlariKYon::arkaPlanIDKY, &SCAyarlar::arkaPlanID>,
                   Mirrored<&ArayuzAyarlariKYon::secenekBTNStilIDKY, &SCAyarlar::secenekBTNStilID>,
                   Mirrored<&ArayuzAyarlariKYon::secenekMTNRenkIDKY, &SCAyarlar::secenekMTNRenkID>,
                   Mirrored<&ArayuzAyarlariKYon::soruMTNRenkIDKY, &SCAyarlar::soruMTNRenkID>,
                   Mirrored<&ArayuzAyarlariKYon::sayacLineIDKY, &SCAyarlar::sayacLineID>>;
using SoundFields = MirroredFields<Mirrored<&SesKYon::sesAK, &SCAyarlar::sesAK>,
                                   Mirrored<&SesKYon::muzikAK, &SCAyarlar::muzikAK>>;

// First launch: the first look of each kind, with option text colour 9.
const RecordBinding<ArayuzAyarlariKYon, SCAyarlar> kLooks{
    .firstLaunch = {.arkaPlanIDKY = 1,
                    .secenekBTNStilIDKY = 1,
                    .secenekMTNRenkIDKY = 9,
                    .soruMTNRenkIDKY = 1,
                    .sayacLineIDKY = 1},
    .fill = LookFields::fill<ArayuzAyarlariKYon, SCAyarlar>,
    .copy = LookFields::copy<ArayuzAyarlariKYon, SCAyarlar>,
    // The two text colours are applied later, from the preloader's start button. The style is applied
    // through its selector, which writes this record back: every start rewrites it.
    .show =
        [](SCAyarlar& ayarlar) {
          ayarlar.ArkaPlanYukle();
          ayarlar.SecenekBTNStilYukle();
          ayarlar.GeriSayimSayaciYukle();
        },
};

// First launch: sound and music on.
const RecordBinding<SesKYon, SCAyarlar> kSound{
    .firstLaunch = {.sesAK = true, .muzikAK = true},
    .fill = SoundFields::fill<SesKYon, SCAyarlar>,
    .copy = SoundFields::copy<SesKYon, SCAyarlar>,
    .show =
        [](SCAyarlar& ayarlar) { ayarlar.SesAyarlari(); },  // also writes this record back, at every start
};

// First launch: one item of each group owned, the one that is also selected.
const RecordBinding<AyarNesneleriKYon, SCAyarlar> kOwned{
    .firstLaunch =
        {.nesne101KY = true, .nesne201KY = true, .nesne309KY = true, .nesne401KY = true, .nesne501KY = true},
    .fill =
        [](AyarNesneleriKYon& record, const SCAyarlar& ayarlar) {
          for (const OwnedItem& item : kOwnedItems) record.*item.stored = ayarlar.*item.owned;
        },
    .copy =
        [](const AyarNesneleriKYon& record, SCAyarlar& ayarlar) {
          for (const OwnedItem& item : kOwnedItems) ayarlar.*item.owned = record.*item.stored;
        },
    .show = [](SCAyarlar& ayarlar) { ayarlar.AyarNesneleriniAktifEt(); },
};

}  // namespace

Status addAppearanceRecords(SaveRecordTable& table) {
  for (auto added : {table.add(kLooks), table.add(kSound), table.add(kOwned)})
    if (!added) return added;
  return {};
}

}  // namespace ys::game
