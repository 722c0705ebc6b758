#include "game/save/record_values.h"

#include "game/appearance/ayarlar.h"
#include "game/categories/kategori_islemleri.h"
#include "game/wallet/kaynaklar.h"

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

}  // namespace

// ---- Controller values into a fresh record ---------------------------------------------------------

void fillRecord(KaynakKYon& record, const SCKaynaklar& kaynaklar) {
  record.altinSRC = kaynaklar.AltinPROP();
  record.elmasSRC = kaynaklar.ElmasPROP();
}

void fillRecord(KategoriBSayisiKYon& record, const SCKategoriIslemleri& kategoriler) {
  record.karistiripBaslatma = kategoriler.KaristiripBaslatmaSayisi();
  record.genelKulturBaslatma = kategoriler.GenelKulturBaslatmaSayisi();
  record.populerKulturBaslatma = kategoriler.PopulerKulturBaslatmaSayisi();
  record.bilimBaslatma = kategoriler.BilimBaslatmaSayisi();
  record.sanatBaslatma = kategoriler.SanatBaslatmaSayisi();
}

void fillRecord(ArayuzAyarlariKYon& record, const SCAyarlar& ayarlar) {
  record.arkaPlanIDKY = ayarlar.arkaPlanID;
  record.secenekBTNStilIDKY = ayarlar.secenekBTNStilID;
  record.secenekMTNRenkIDKY = ayarlar.secenekMTNRenkID;
  record.soruMTNRenkIDKY = ayarlar.soruMTNRenkID;
  record.sayacLineIDKY = ayarlar.sayacLineID;
}

void fillRecord(KategoriStatuKYon& record, const SCKategoriIslemleri& kategoriler) {
  record.kategoriPopulerKulturAK = kategoriler.kategoriPopulerKultur;
  record.kategoriBilimAK = kategoriler.kategoriBilim;
  record.kategoriSanatAK = kategoriler.kategoriSanat;
}

void fillRecord(SesKYon& record, const SCAyarlar& ayarlar) {
  record.sesAK = ayarlar.sesAK;
  record.muzikAK = ayarlar.muzikAK;
}

void fillRecord(AyarNesneleriKYon& record, const SCAyarlar& ayarlar) {
  for (const OwnedItem& item : kOwnedItems) record.*item.stored = ayarlar.*item.owned;
}

// ---- A record read back into the controllers -------------------------------------------------------

void copyRecord(const KaynakKYon& record, SCKaynaklar& kaynaklar) {
  kaynaklar.AltinPROP(record.altinSRC);
  kaynaklar.ElmasPROP(record.elmasSRC);
}

void copyRecord(const KategoriBSayisiKYon& record, SCKategoriIslemleri& kategoriler) {
  kategoriler.KaristiripBaslatmaSayisi(record.karistiripBaslatma);
  kategoriler.GenelKulturBaslatmaSayisi(record.genelKulturBaslatma);
  kategoriler.PopulerKulturBaslatmaSayisi(record.populerKulturBaslatma);
  kategoriler.BilimBaslatmaSayisi(record.bilimBaslatma);
  kategoriler.SanatBaslatmaSayisi(record.sanatBaslatma);
}

void copyRecord(const ArayuzAyarlariKYon& record, SCAyarlar& ayarlar) {
  ayarlar.arkaPlanID = record.arkaPlanIDKY;
  ayarlar.secenekBTNStilID = record.secenekBTNStilIDKY;
  ayarlar.secenekMTNRenkID = record.secenekMTNRenkIDKY;
  ayarlar.soruMTNRenkID = record.soruMTNRenkIDKY;
  ayarlar.sayacLineID = record.sayacLineIDKY;
}

void copyRecord(const KategoriStatuKYon& record, SCKategoriIslemleri& kategoriler) {
  kategoriler.kategoriPopulerKultur = record.kategoriPopulerKulturAK;
  kategoriler.kategoriBilim = record.kategoriBilimAK;
  kategoriler.kategoriSanat = record.kategoriSanatAK;
}

void copyRecord(const SesKYon& record, SCAyarlar& ayarlar) {
  ayarlar.sesAK = record.sesAK;
  ayarlar.muzikAK = record.muzikAK;
}

void copyRecord(const AyarNesneleriKYon& record, SCAyarlar& ayarlar) {
  for (const OwnedItem& item : kOwnedItems) ayarlar.*item.owned = record.*item.stored;
}

}  // namespace ys::game
