#include "game/save/kayit_yoneticisi.h"

#include "game/appearance/ayarlar.h"
#include "game/categories/kategori_islemleri.h"
#include "game/wallet/kaynaklar.h"

namespace ys::game {

void SCKayitYoneticisi::start() {
  kaynaklar = getComponent<SCKaynaklar>();
  kategoriler = getComponent<SCKategoriIslemleri>();
  ayarlar = getComponent<SCAyarlar>();
  // Every launch is a first launch until the save files are read: the defaults of each record.
  KaynakVerileriniYukle();
  KategoriBaslamaSayilariniYukle();
  ArayuzAyarlariniYukle();
  KategoriStatuleriniYukle();
}

void SCKayitYoneticisi::VeriYaz(std::uint8_t kayitID) {
  (void)kayitID;  // nothing is written yet
}

void SCKayitYoneticisi::KaynakVerileriniYukle() {
  kaynaklar->AltinPROP(0);
  kaynaklar->ElmasPROP(0);
  kaynaklar->AltinAta();
  kaynaklar->ElmasAta();
}

void SCKayitYoneticisi::KategoriBaslamaSayilariniYukle() {
  kategoriler->KaristiripBaslatmaSayisi(0);
  kategoriler->GenelKulturBaslatmaSayisi(0);
  kategoriler->PopulerKulturBaslatmaSayisi(0);
  kategoriler->BilimBaslatmaSayisi(0);
  kategoriler->SanatBaslatmaSayisi(0);
  kategoriler->KaristirVeBaslatMetinYazdir();
  kategoriler->GenelKulturMetinYazdir();
  kategoriler->PopulerKulturStatusu();
  kategoriler->BilimStatusu();
  kategoriler->SanatStatusu();
}

void SCKayitYoneticisi::ArayuzAyarlariniYukle() {
  // Only the values for now: the contest skins its option bars with secenekBTNStilID at every reset,
  // and id 0 names no sprite. The routines that apply the looks come with the appearance work.
  ayarlar->arkaPlanID = 1;
  ayarlar->secenekBTNStilID = 1;
  ayarlar->secenekMTNRenkID = 9;
  ayarlar->soruMTNRenkID = 1;
  ayarlar->sayacLineID = 1;
}

void SCKayitYoneticisi::KategoriStatuleriniYukle() {
  kategoriler->kategoriPopulerKultur = false;
  kategoriler->kategoriBilim = false;
  kategoriler->kategoriSanat = false;
  kategoriler->PopulerKulturStatusu();
  kategoriler->BilimStatusu();
  kategoriler->SanatStatusu();
}

// ---- Scene fields ---------------------------------------------------------------------------------

void registerSCKayitYoneticisi(ComponentRegistry& registry) {
  ComponentType<SCKayitYoneticisi>(registry, "SCKayitYoneticisi");
}

}  // namespace ys::game
