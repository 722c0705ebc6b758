#include "game/categories/kategori_islemleri.h"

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

// ---- Status routines --------------------------------------------------------------------------------

void SCKategoriIslemleri::PopulerKulturStatusu() {
  lockableStatus(populerKulturPaneli, kategoriPopulerKultur, &SCKategoriIslemleri::PopulerKulturMetinYazdir);
}

void SCKategoriIslemleri::BilimStatusu() {
  lockableStatus(bilimPaneli, kategoriBilim, &SCKategoriIslemleri::BilimMetinYazdir);
}

void SCKategoriIslemleri::SanatStatusu() {
  lockableStatus(sanatPaneli, kategoriSanat, &SCKategoriIslemleri::SanatMetinYazdir);
}

void SCKategoriIslemleri::lockableStatus(const KategoriPaneli& panel, bool unlocked,
                                         void (SCKategoriIslemleri::*writeLine)(std::uint8_t)) {
  // A locked panel keeps the look the scene gives it; nothing ever locks a panel again.
  if (!unlocked) {
    (this->*writeLine)(1);
    return;
  }
  panel.kilitAcma->setActive(false);
  panel.baslatma->setActive(true);
  panel.kilitliBilgi->setActive(false);
  panel.acikBilgi->setActive(true);
  (this->*writeLine)(0);
}

// ---- Information lines ------------------------------------------------------------------------------

void SCKategoriIslemleri::KaristirVeBaslatMetinYazdir() {
  karistirVeBaslatMetni->text =
      toplamKaristiripBaslatma == 0 ? kNotPlayedText : playCountText(toplamKaristiripBaslatma);
}

void SCKategoriIslemleri::GenelKulturMetinYazdir() {
  genelKulturMetni->text =
      toplamGenelKulturBaslatma == 0 ? kNotPlayedText : questionCountText(toplamGenelKulturBaslatma);
}

void SCKategoriIslemleri::PopulerKulturMetinYazdir(std::uint8_t cID) {
  writeLockableLine(populerKulturPaneli, cID, kategoriPopulerKultur, populerKulturAc,
                    toplamPopulerKulturBaslatma);
}

void SCKategoriIslemleri::BilimMetinYazdir(std::uint8_t cID) {
  writeLockableLine(bilimPaneli, cID, kategoriBilim, bilimKategoriAc, toplamBilimBaslatma);
}

void SCKategoriIslemleri::SanatMetinYazdir(std::uint8_t cID) {
  writeLockableLine(sanatPaneli, cID, kategoriSanat, sanatKategoriAc, toplamSanatBaslatma);
}

void SCKategoriIslemleri::writeLockableLine(const KategoriPaneli& panel, std::uint8_t cID, bool unlocked,
                                            std::uint16_t price, std::uint16_t counter) {
  // cID only picks the block, 0 the unlocked one; what is written follows from the flag and the counter.
  Text* line = cID == 0 ? panel.acikSatir : panel.kilitliSatir;
  if (!unlocked) {
    line->text = unlockText(price);
    return;
  }
  line->text = counter == 0 ? kNotPlayedText : questionCountText(counter);
}

std::string SCKategoriIslemleri::unlockText(std::uint16_t price) const {
  return "Açmak için “<Color=#005F70>" + formatGrouped(price, engine().groupSeparator()) +
         "</color>” Altın gerekir";
}

// ---- Buying an unlock -------------------------------------------------------------------------------

void SCKategoriIslemleri::BTN_KategoriAc(int kategoriID) {
  bool* flag = nullptr;
  std::uint16_t price = 0;
  void (SCKategoriIslemleri::*status)() = nullptr;
  if (kategoriID == 2) {
    flag = &kategoriPopulerKultur;
    price = populerKulturAc;
    status = &SCKategoriIslemleri::PopulerKulturStatusu;
  } else if (kategoriID == 3) {
    flag = &kategoriBilim;
    price = bilimKategoriAc;
    status = &SCKategoriIslemleri::BilimStatusu;
  } else if (kategoriID == 4) {
    flag = &kategoriSanat;
    price = sanatKategoriAc;
    status = &SCKategoriIslemleri::SanatStatusu;
  } else {
    return;
  }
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
  (this->*status)();
}

// ---- Counting a play --------------------------------------------------------------------------------

void SCKategoriIslemleri::BTN_BirimRevizeKaristirVeBaslat() {
  ++toplamKaristiripBaslatma;  // 16-bit: 65,535 plus one gives 0
  kayitYoneticisi->VeriYaz(KategoriBSayisiKYon::saveId);
  KaristirVeBaslatMetinYazdir();
}

void SCKategoriIslemleri::BTN_BirimRevizeGenelKultur() {
  ++toplamGenelKulturBaslatma;
  kayitYoneticisi->VeriYaz(KategoriBSayisiKYon::saveId);
  GenelKulturMetinYazdir();
}

void SCKategoriIslemleri::BTN_BirimRevizePopulerKultur() {
  ++toplamPopulerKulturBaslatma;
  kayitYoneticisi->VeriYaz(KategoriBSayisiKYon::saveId);
  PopulerKulturStatusu();
}

void SCKategoriIslemleri::BTN_BirimRevizeBilim() {
  ++toplamBilimBaslatma;
  kayitYoneticisi->VeriYaz(KategoriBSayisiKYon::saveId);
  BilimStatusu();
}

void SCKategoriIslemleri::BTN_BirimRevizeSanat() {
  ++toplamSanatBaslatma;
  kayitYoneticisi->VeriYaz(KategoriBSayisiKYon::saveId);
  SanatStatusu();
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
