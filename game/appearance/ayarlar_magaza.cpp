// Item shop: every variant but the default of each selection is bought with gold before use. Nothing
// here checks ownership when a variant is chosen; an entry's lock elements, visible exactly while its
// item is not owned, cover the choose control and carry the buy control.

#include <cstdint>

#include "game/appearance/ayarlar.h"
#include "game/save/kayit_yoneticisi.h"
#include "game/save/save_records.h"
#include "game/wallet/kaynaklar.h"

namespace ys::game {

namespace {

struct SoldItem {
  int nesneID;  // group times 100 plus look id
  std::uint16_t price;
};

// The 28 items for sale, in the order their entries are unlocked at start. The five defaults (101, 201,
// 309, 401, 501) are not sold: buying one charges nothing.
constexpr SoldItem kSoldItems[] = {
    {102, 1000}, {103, 2000}, {104, 2000}, {105, 3000}, {202, 1000}, {203, 1000}, {204, 1000},
    {205, 1000}, {301, 1000}, {302, 1000}, {303, 1000}, {304, 1000}, {305, 1000}, {306, 1000},
    {307, 1000}, {308, 1000}, {402, 1000}, {403, 1000}, {404, 1000}, {405, 1000}, {406, 1000},
    {407, 1000}, {408, 1000}, {409, 1000}, {502, 2000}, {503, 3000}, {504, 4000}, {505, 5000},
};

// The owned flag of an item id; every sold item has one (checked below, at compile time).
constexpr bool SCAyarlar::*ownedFlagOf(int nesneID) {
  switch (nesneID) {
#define YS_OWNED_ITEM_CASE(id) \
  case id:                     \
    return &SCAyarlar::nesne##id;
    YS_OWNED_ITEMS(YS_OWNED_ITEM_CASE)
#undef YS_OWNED_ITEM_CASE
    default:
      return nullptr;
  }
}

constexpr bool everySoldItemHasAFlag() {
  for (const SoldItem& item : kSoldItems)
    if (ownedFlagOf(item.nesneID) == nullptr) return false;
  return true;
}
static_assert(everySoldItemHasAFlag(), "an item for sale is missing from YS_OWNED_ITEMS");

const SoldItem* soldItem(int nesneID) {
  for (const SoldItem& item : kSoldItems)
    if (item.nesneID == nesneID) return &item;
  return nullptr;
}

// An item list holds the entry of look id k at child k - 1.
void hideLockElements(const NesneListesi& list, int entry) {
  for (GameObject* element : list.kilitleri(entry + 1)) element->setActive(false);
}

}  // namespace

void SCAyarlar::BTN_NesneSatinAl(int nesneID) {
  // Ownership is not read: the buy control of an owned item is hidden with its lock elements.
  bool itemWriteTried = false;
  if (const SoldItem* item = soldItem(nesneID)) {
    if (kaynaklarSC->AltinPROP() < item->price) {
      kaynaklarSC->YetersizKaynak(item->price);
    } else if (!kayitYoneticisiSC->yazilabilir(AyarNesneleriKYon::saveId) ||
               !kayitYoneticisiSC->yazilabilir(KaynakKYon::saveId)) {
      kaynaklarSC->KayitYapilamadi();
    } else {
      // The item's record is written before any gold is taken: a purchase whose record is not kept
      // costs nothing. A wallet write that fails after it leaves the item owned and not yet paid on
      // disk, and the next write of the wallet carries the payment.
      this->*ownedFlagOf(item->nesneID) = true;
      itemWriteTried = true;
      if (kayitYoneticisiSC->VeriYaz(AyarNesneleriKYon::saveId)) {
        kaynaklarSC->NesneSatinAl(item->price);
        unlockEntryOf(nesneID);
      } else {
        this->*ownedFlagOf(item->nesneID) = false;
        kaynaklarSC->KayitYapilamadi();
      }
    }
  }
  // Both written after every attempt, whatever it came to, the items first.
  if (!itemWriteTried) kayitYoneticisiSC->VeriYaz(AyarNesneleriKYon::saveId);
  kayitYoneticisiSC->VeriYaz(KaynakKYon::saveId);
}

void SCAyarlar::AyarNesneleriniAktifEt() {
  for (const SoldItem& item : kSoldItems)
    if (this->*ownedFlagOf(item.nesneID)) unlockEntryOf(item.nesneID);
}

void SCAyarlar::ArkaPlanNesneAktifEt(int actvID) {
  hideLockElements(arkaplanListesi, actvID);
}

void SCAyarlar::SecenekBTNStilNesneAktifEt(int actvID) {
  hideLockElements(secenekBTNStilListesi, actvID);
}

void SCAyarlar::SecenekMTNRenkNesneAktifEt(int actvID) {
  hideLockElements(secenekMTNRenkListesi, actvID);
}

void SCAyarlar::SoruMTNRenkNesneAktifEt(int actvID) {
  hideLockElements(soruMTNRenkListesi, actvID);
}

void SCAyarlar::GeriSSNesneAktifEt(int actvID) {
  hideLockElements(geriSSListesi, actvID);
}

void SCAyarlar::unlockEntryOf(int nesneID) {
  const int entry = nesneID % 100 - 1;
  switch (nesneID / 100) {
    case 1:
      ArkaPlanNesneAktifEt(entry);
      break;
    case 2:
      SecenekBTNStilNesneAktifEt(entry);
      break;
    case 3:
      SecenekMTNRenkNesneAktifEt(entry);
      break;
    case 4:
      SoruMTNRenkNesneAktifEt(entry);
      break;
    case 5:
      GeriSSNesneAktifEt(entry);
      break;
    default:
      break;
  }
}

}  // namespace ys::game
