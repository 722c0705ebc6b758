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
    {&AyarNesneleriKYon::nesne101KY, &SCAyarlar::nesne101},
    {&AyarNesneleriKYon::nesne102KY, &SCAyarlar::nesne102},
    {&AyarNesneleriKYon::nesne103KY, &SCAyarlar::nesne103},
    {&AyarNesneleriKYon::nesne104KY, &SCAyarlar::nesne104},
    {&AyarNesneleriKYon::nesne105KY, &SCAyarlar::nesne105},
    {&AyarNesneleriKYon::nesne201KY, &SCAyarlar::nesne201},
    {&AyarNesneleriKYon::nesne202KY, &SCAyarlar::nesne202},
    {&AyarNesneleriKYon::nesne203KY, &SCAyarlar::nesne203},
    {&AyarNesneleriKYon::nesne204KY, &SCAyarlar::nesne204},
    {&AyarNesneleriKYon::nesne205KY, &SCAyarlar::nesne205},
    {&AyarNesneleriKYon::nesne301KY, &SCAyarlar::nesne301},
    {&AyarNesneleriKYon::nesne302KY, &SCAyarlar::nesne302},
    {&AyarNesneleriKYon::nesne303KY, &SCAyarlar::nesne303},
    {&AyarNesneleriKYon::nesne304KY, &SCAyarlar::nesne304},
    {&AyarNesneleriKYon::nesne305KY, &SCAyarlar::nesne305},
    {&AyarNesneleriKYon::nesne306KY, &SCAyarlar::nesne306},
    {&AyarNesneleriKYon::nesne307KY, &SCAyarlar::nesne307},
    {&AyarNesneleriKYon::nesne308KY, &SCAyarlar::nesne308},
    {&AyarNesneleriKYon::nesne309KY, &SCAyarlar::nesne309},
    {&AyarNesneleriKYon::nesne401KY, &SCAyarlar::nesne401},
    {&AyarNesneleriKYon::nesne402KY, &SCAyarlar::nesne402},
    {&AyarNesneleriKYon::nesne403KY, &SCAyarlar::nesne403},
    {&AyarNesneleriKYon::nesne404KY, &SCAyarlar::nesne404},
    {&AyarNesneleriKYon::nesne405KY, &SCAyarlar::nesne405},
    {&AyarNesneleriKYon::nesne406KY, &SCAyarlar::nesne406},
    {&AyarNesneleriKYon::nesne407KY, &SCAyarlar::nesne407},
    {&AyarNesneleriKYon::nesne408KY, &SCAyarlar::nesne408},
    {&AyarNesneleriKYon::nesne409KY, &SCAyarlar::nesne409},
    {&AyarNesneleriKYon::nesne501KY, &SCAyarlar::nesne501},
    {&AyarNesneleriKYon::nesne502KY, &SCAyarlar::nesne502},
    {&AyarNesneleriKYon::nesne503KY, &SCAyarlar::nesne503},
    {&AyarNesneleriKYon::nesne504KY, &SCAyarlar::nesne504},
    {&AyarNesneleriKYon::nesne505KY, &SCAyarlar::nesne505},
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
