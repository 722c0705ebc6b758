#include "game/categories/kategori_islemleri.h"

#include <array>

#include "game/save/kayit_yoneticisi.h"
#include "game/save/save_records.h"
#include "game/wallet/kaynaklar.h"
#include "platform/engine/engine.h"
#include "platform/engine/text_format.h"

namespace ys::game {

namespace {

// The information lines. The typographic quotes belong to the text; the colour tags mark the number.
const char* const kNotPlayedText = "Şimdiye kadar hiç yarışılmadı";

std::string playCountText(std::uint16_t counter) {
  return "Şimdiye kadar “<Color=#FF6000>" + formatDecimal(counter) + "</color>” defa yarışıldı";
}

std::string questionCountText(std::uint16_t counter) {
  return "Şimdiye kadar “<Color=#FF6000>" + formatDecimal(counter) + "</color>” soru görüntülendi";
}

}  // namespace

void SCKategoriIslemleri::start() {
  kaynaklar = getComponent<SCKaynaklar>();
  kayitYoneticisi = getComponent<SCKayitYoneticisi>();
}

// The fields of each way to start, in the order of kKategoriler: its counter, and either the line it
// writes when open from the first launch or the flag, panel and price of one that is bought.
struct SCKategoriIslemleri::KategoriParcalari {
  std::uint16_t SCKategoriIslemleri::*sayac;
  Text* SCKategoriIslemleri::*satir = nullptr;
  bool SCKategoriIslemleri::*acik = nullptr;
  KategoriPaneli SCKategoriIslemleri::*panel = nullptr;
  std::uint16_t SCKategoriIslemleri::*fiyat = nullptr;
};

const SCKategoriIslemleri::KategoriParcalari* SCKategoriIslemleri::parcalariOf(int kategoriID) {
  using S = SCKategoriIslemleri;
  static const std::array<KategoriParcalari, kKategoriler.size()> parts{{
      {.sayac = &S::toplamKaristiripBaslatma, .satir = &S::karistirVeBaslatMetni},
      {.sayac = &S::toplamGenelKulturBaslatma, .satir = &S::genelKulturMetni},
      {.sayac = &S::toplamPopulerKulturBaslatma,
       .acik = &S::kategoriPopulerKultur,
       .panel = &S::populerKulturPaneli,
       .fiyat = &S::populerKulturAc},
      {.sayac = &S::toplamBilimBaslatma,
       .acik = &S::kategoriBilim,
       .panel = &S::bilimPaneli,
       .fiyat = &S::bilimKategoriAc},
      {.sayac = &S::toplamSanatBaslatma,
       .acik = &S::kategoriSanat,
       .panel = &S::sanatPaneli,
       .fiyat = &S::sanatKategoriAc},
  }};
  if (kategoriTanimi(kategoriID) == nullptr) return nullptr;
  return &parts[static_cast<std::size_t>(kategoriID)];
}

// ---- Status routines --------------------------------------------------------------------------------

void SCKategoriIslemleri::PopulerKulturStatusu() {
  kategoriStatusu(2);
}

void SCKategoriIslemleri::BilimStatusu() {
  kategoriStatusu(3);
}

void SCKategoriIslemleri::SanatStatusu() {
  kategoriStatusu(4);
}

void SCKategoriIslemleri::kategoriStatusu(int kategoriID) {
  const KategoriParcalari& parts = *parcalariOf(kategoriID);
  if (parts.acik == nullptr) {
    writeOpenLine(kategoriID);
    return;
  }
  // A locked panel keeps the look the scene gives it; nothing ever locks a panel again.
  if (!(this->*parts.acik)) {
    writeLockableLine(kategoriID, 1);
    return;
  }
  const KategoriPaneli& panel = this->*parts.panel;
  panel.kilitAcma->setActive(false);
  panel.baslatma->setActive(true);
  panel.kilitliBilgi->setActive(false);
  panel.acikBilgi->setActive(true);
  writeLockableLine(kategoriID, 0);
}

// ---- Information lines ------------------------------------------------------------------------------

void SCKategoriIslemleri::KaristirVeBaslatMetinYazdir() {
  writeOpenLine(0);
}

void SCKategoriIslemleri::GenelKulturMetinYazdir() {
  writeOpenLine(1);
}

void SCKategoriIslemleri::PopulerKulturMetinYazdir(std::uint8_t cID) {
  writeLockableLine(2, cID);
}

void SCKategoriIslemleri::BilimMetinYazdir(std::uint8_t cID) {
  writeLockableLine(3, cID);
}

void SCKategoriIslemleri::SanatMetinYazdir(std::uint8_t cID) {
  writeLockableLine(4, cID);
}

namespace {

std::string countText(KategoriSayaci sayac, std::uint16_t counter) {
  if (counter == 0) return kNotPlayedText;
  return sayac == KategoriSayaci::yarisma ? playCountText(counter) : questionCountText(counter);
}

}  // namespace

void SCKategoriIslemleri::writeOpenLine(int kategoriID) {
  const KategoriParcalari& parts = *parcalariOf(kategoriID);
  (this->*parts.satir)->text = countText(kategoriTanimi(kategoriID)->sayac, this->*parts.sayac);
}

void SCKategoriIslemleri::writeLockableLine(int kategoriID, std::uint8_t cID) {
  // cID only picks the block, 0 the unlocked one; what is written follows from the flag and the counter.
  const KategoriParcalari& parts = *parcalariOf(kategoriID);
  const KategoriPaneli& panel = this->*parts.panel;
  Text* line = cID == 0 ? panel.acikSatir : panel.kilitliSatir;
  if (!(this->*parts.acik)) {
    line->text = unlockText(this->*parts.fiyat);
    return;
  }
  line->text = countText(kategoriTanimi(kategoriID)->sayac, this->*parts.sayac);
}

std::string SCKategoriIslemleri::unlockText(std::uint16_t price) const {
  return "Açmak için “<Color=#005F70>" + formatGrouped(price, engine().groupSeparator()) +
         "</color>” Altın gerekir";
}

// ---- Buying an unlock -------------------------------------------------------------------------------

void SCKategoriIslemleri::BTN_KategoriAc(int kategoriID) {
  const KategoriParcalari* parts = parcalariOf(kategoriID);
  if (parts == nullptr || parts->acik == nullptr) return;  // only the bought categories unlock
  bool* flag = &(this->*parts->acik);
  const std::uint16_t price = this->*parts->fiyat;
  // Too little gold: the player is told what the category costs, as the shop does; nothing is taken.
  if (kaynaklar->AltinPROP() < price) {
    kaynaklar->YetersizKaynak(price);
    return;
  }
  // Nothing is paid for an unlock that is not kept: the statuses are written before any gold is taken,
  // and a held-back record refuses the purchase outright.
  if (!kayitYoneticisi->yazilabilir(KategoriStatuKYon::saveId) ||
      !kayitYoneticisi->yazilabilir(KaynakKYon::saveId)) {
    kaynaklar->KayitYapilamadi();
    return;
  }
  *flag = true;
  if (!kayitYoneticisi->VeriYaz(KategoriStatuKYon::saveId)) {
    *flag = false;
    kaynaklar->KayitYapilamadi();
    return;
  }
  kaynaklar->AltinPROP(kaynaklar->AltinPROP() - price);
  kaynaklar->AltinAta();
  kayitYoneticisi->VeriYaz(KaynakKYon::saveId);
  kategoriStatusu(kategoriID);
}

// ---- Counting a play --------------------------------------------------------------------------------

void SCKategoriIslemleri::BirimRevize(int kategoriID) {
  const KategoriParcalari* parts = parcalariOf(kategoriID);
  if (parts == nullptr) return;
  ++(this->*parts->sayac);  // 16-bit: 65,535 plus one gives 0
  kayitYoneticisi->VeriYaz(KategoriBSayisiKYon::saveId);
  kategoriStatusu(kategoriID);
}

void SCKategoriIslemleri::BTN_BirimRevizeKaristirVeBaslat() {
  BirimRevize(0);
}

void SCKategoriIslemleri::BTN_BirimRevizeGenelKultur() {
  BirimRevize(1);
}

void SCKategoriIslemleri::BTN_BirimRevizePopulerKultur() {
  BirimRevize(2);
}

void SCKategoriIslemleri::BTN_BirimRevizeBilim() {
  BirimRevize(3);
}

void SCKategoriIslemleri::BTN_BirimRevizeSanat() {
  BirimRevize(4);
}

// ---- Scene fields and handlers ------------------------------------------------------------------------

void registerSCKategoriIslemleri(ComponentRegistry& registry) {
  ComponentType<SCKategoriIslemleri>(registry, "SCKategoriIslemleri")
      .field("karistirVeBaslatMetni", &SCKategoriIslemleri::karistirVeBaslatMetni)
      .field("genelKulturMetni", &SCKategoriIslemleri::genelKulturMetni)
      .field("populerKulturGO", &SCKategoriIslemleri::populerKulturGO)
      .field("bilimGO", &SCKategoriIslemleri::bilimGO)
      .field("sanatGO", &SCKategoriIslemleri::sanatGO)
      // The status routine switches the lock and start blocks of a panel and their information lines.
      .parts("populerKulturGO", kKategoriPaneliParts, &SCKategoriIslemleri::populerKulturPaneli)
      .parts("bilimGO", kKategoriPaneliParts, &SCKategoriIslemleri::bilimPaneli)
      .parts("sanatGO", kKategoriPaneliParts, &SCKategoriIslemleri::sanatPaneli)
      .handler("BTN_KategoriAc", &SCKategoriIslemleri::BTN_KategoriAc);
}

}  // namespace ys::game
