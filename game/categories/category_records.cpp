#include "game/categories/category_records.h"

#include "game/categories/kategori_islemleri.h"
#include "game/save/mirrored_fields.h"
#include "game/save/save_records.h"

namespace ys::game {

namespace {

// First launch: nothing played.
const RecordBinding<KategoriBSayisiKYon, SCKategoriIslemleri> kPlayCounters{
    .firstLaunch = {},
    .fill =
        [](KategoriBSayisiKYon& record, const SCKategoriIslemleri& kategoriler) {
          record.karistiripBaslatma = kategoriler.KaristiripBaslatmaSayisi();
          record.genelKulturBaslatma = kategoriler.GenelKulturBaslatmaSayisi();
          record.populerKulturBaslatma = kategoriler.PopulerKulturBaslatmaSayisi();
          record.bilimBaslatma = kategoriler.BilimBaslatmaSayisi();
          record.sanatBaslatma = kategoriler.SanatBaslatmaSayisi();
        },
    .copy =
        [](const KategoriBSayisiKYon& record, SCKategoriIslemleri& kategoriler) {
          kategoriler.KaristiripBaslatmaSayisi(record.karistiripBaslatma);
          kategoriler.GenelKulturBaslatmaSayisi(record.genelKulturBaslatma);
          kategoriler.PopulerKulturBaslatmaSayisi(record.populerKulturBaslatma);
          kategoriler.BilimBaslatmaSayisi(record.bilimBaslatma);
          kategoriler.SanatBaslatmaSayisi(record.sanatBaslatma);
        },
    .show =
        [](SCKategoriIslemleri& kategoriler) {
          kategoriler.KaristirVeBaslatMetinYazdir();
          kategoriler.GenelKulturMetinYazdir();
          kategoriler.PopulerKulturStatusu();
          kategoriler.BilimStatusu();
          kategoriler.SanatStatusu();
        },
};

using UnlockFlagFields = MirroredFields<
    Mirrored<&KategoriStatuKYon::kategoriPopulerKulturAK, &SCKategoriIslemleri::kategoriPopulerKultur>,
    Mirrored<&KategoriStatuKYon::kategoriBilimAK, &SCKategoriIslemleri::kategoriBilim>,
    Mirrored<&KategoriStatuKYon::kategoriSanatAK, &SCKategoriIslemleri::kategoriSanat>>;

// First launch: only general culture is open, and it needs no flag.
const RecordBinding<KategoriStatuKYon, SCKategoriIslemleri> kUnlockFlags{
    .firstLaunch = {},
    .fill = UnlockFlagFields::fill<KategoriStatuKYon, SCKategoriIslemleri>,
    .copy = UnlockFlagFields::copy<KategoriStatuKYon, SCKategoriIslemleri>,
    .show =
        [](SCKategoriIslemleri& kategoriler) {
          kategoriler.PopulerKulturStatusu();
          kategoriler.BilimStatusu();
          kategoriler.SanatStatusu();
        },
};

}  // namespace

Status addCategoryRecords(SaveRecordTable& table) {
  if (auto added = table.add(kPlayCounters); !added) return added;
  return table.add(kUnlockFlags);
}

}  // namespace ys::game
