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
  lockableStatus(populerKulturGO, kategoriPopulerKultur, &SCKategoriIslemleri::PopulerKulturMetinYazdir);
}

void SCKategoriIslemleri::BilimStatusu() {
  lockableStatus(bilimGO, kategoriBilim, &SCKategoriIslemleri::BilimMetinYazdir);
}

void SCKategoriIslemleri::SanatStatusu() {
  lockableStatus(sanatGO, kategoriSanat, &SCKategoriIslemleri::SanatMetinYazdir);
}

void SCKategoriIslemleri::lockableStatus(GameObject* panel, bool unlocked,
                                         void (SCKategoriIslemleri::*writeLine)(std::uint8_t)) {
  // A locked panel keeps the look the scene gives it; nothing ever locks a panel again.
  if (!unlocked) {
    (this->*writeLine)(1);
    return;
  }
  panel->child(1)->child(1)->setActive(false);
  panel->child(1)->child(2)->setActive(true);
  panel->child(2)->child(1)->setActive(false);
  panel->child(2)->child(0)->setActive(true);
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
  writeLockableLine(populerKulturGO, cID, kategoriPopulerKultur, populerKulturAc,
                    toplamPopulerKulturBaslatma);
}

void SCKategoriIslemleri::BilimMetinYazdir(std::uint8_t cID) {
  writeLockableLine(bilimGO, cID, kategoriBilim, bilimKategoriAc, toplamBilimBaslatma);
}

void SCKategoriIslemleri::SanatMetinYazdir(std::uint8_t cID) {
  writeLockableLine(sanatGO, cID, kategoriSanat, sanatKategoriAc, toplamSanatBaslatma);
}

void SCKategoriIslemleri::writeLockableLine(GameObject* panel, std::uint8_t cID, bool unlocked,
                                            std::uint16_t price, std::uint16_t counter) {
  // cID only picks the block; what is written follows from the flag and the counter.
  Text* line = panel->child(2)->child(cID)->child(0)->text();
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
  kaynaklar->AltinPROP(kaynaklar->AltinPROP() - price);
  kaynaklar->AltinAta();
  *flag = true;
  kayitYoneticisi->VeriYaz(KategoriStatuKYon::saveId);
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
      .needs("populerKulturGO", {"#1/#1", "#1/#2", "#2/#0", "#2/#1"})
      .needs("populerKulturGO", {"#2/#0/#0", "#2/#1/#0"}, {Widget::Text})
      .needs("bilimGO", {"#1/#1", "#1/#2", "#2/#0", "#2/#1"})
      .needs("bilimGO", {"#2/#0/#0", "#2/#1/#0"}, {Widget::Text})
      .needs("sanatGO", {"#1/#1", "#1/#2", "#2/#0", "#2/#1"})
      .needs("sanatGO", {"#2/#0/#0", "#2/#1/#0"}, {Widget::Text})
      .handler("BTN_KategoriAc", &SCKategoriIslemleri::BTN_KategoriAc);
}

}  // namespace ys::game
