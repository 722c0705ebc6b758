// The item shop: prices, the not-enough pop-up, owned flags and the lock elements of the entries.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <vector>

#include "platform/engine/text_format.h"
#include "tests/game/appearance/appearance_scene.h"

namespace ys::game {
namespace {

using testing::AppearanceTest;

struct SoldItem {
  int id;
  std::int32_t price;
  bool SCAyarlar::*owned;
};

const SoldItem kSold[] = {
    {102, 1000, &SCAyarlar::nesne102}, {103, 2000, &SCAyarlar::nesne103}, {104, 2000, &SCAyarlar::nesne104},
    {105, 3000, &SCAyarlar::nesne105}, {202, 1000, &SCAyarlar::nesne202}, {203, 1000, &SCAyarlar::nesne203},
    {204, 1000, &SCAyarlar::nesne204}, {205, 1000, &SCAyarlar::nesne205}, {301, 1000, &SCAyarlar::nesne301},
    {302, 1000, &SCAyarlar::nesne302}, {303, 1000, &SCAyarlar::nesne303}, {304, 1000, &SCAyarlar::nesne304},
    {305, 1000, &SCAyarlar::nesne305}, {306, 1000, &SCAyarlar::nesne306}, {307, 1000, &SCAyarlar::nesne307},
    {308, 1000, &SCAyarlar::nesne308}, {402, 1000, &SCAyarlar::nesne402}, {403, 1000, &SCAyarlar::nesne403},
    {404, 1000, &SCAyarlar::nesne404}, {405, 1000, &SCAyarlar::nesne405}, {406, 1000, &SCAyarlar::nesne406},
    {407, 1000, &SCAyarlar::nesne407}, {408, 1000, &SCAyarlar::nesne408}, {409, 1000, &SCAyarlar::nesne409},
    {502, 2000, &SCAyarlar::nesne502}, {503, 3000, &SCAyarlar::nesne503}, {504, 4000, &SCAyarlar::nesne504},
    {505, 5000, &SCAyarlar::nesne505},
};

class ItemShop : public AppearanceTest {
 protected:
  GameObject& list(int group) const {
    GameObject* const lists[] = {ayarlar.arkaplanNesneleri, ayarlar.secenekBTNStilNesneleri,
                                 ayarlar.secenekMTNRenkNesneleri, ayarlar.soruMTNRenkNesneleri,
                                 ayarlar.geriSSNesneleri};
    return *lists[group - 1];
  }
  /// The lock elements of an item's entry.
  const std::vector<GameObject*>& lockElements(int id) const {
    const NesneListesi* const lists[] = {&ayarlar.arkaplanListesi, &ayarlar.secenekBTNStilListesi,
                                         &ayarlar.secenekMTNRenkListesi, &ayarlar.soruMTNRenkListesi,
                                         &ayarlar.geriSSListesi};
    return lists[id / 100 - 1]->kilitleri(id % 100);
  }
  /// "locked" or "unlocked" when all its lock elements agree; "torn" else.
  std::string lockState(int id) const {
    int shown = 0;
    const auto& elements = lockElements(id);
    for (GameObject* e : elements) shown += e->activeSelf() ? 1 : 0;
    if (shown == static_cast<int>(elements.size())) return "locked";
    return shown == 0 ? "unlocked" : "torn";
  }
  int lockedCount() const {
    int n = 0;
    for (const SoldItem& item : kSold) n += lockState(item.id) == "locked" ? 1 : 0;
    return n;
  }
  bool notEnoughShown() const { return wallet.yetersizKaynakGO->activeInHierarchy(); }
  std::string notEnoughAmount() const { return wallet.yetersizAltin.miktar->text; }
  void closeNotEnough() {
    wallet.yetersizKaynakGO->setActive(false);
    wallet.popUPlarGO->setActive(false);
  }
};

TEST_F(ItemShop, OneGoldTooLittleShowsTheFullPriceAndChangesNothing) {
  for (const SoldItem& item : kSold) {
    SCOPED_TRACE("item " + std::to_string(item.id));
    wallet.AltinPROP(item.price - 1);
    ayarlar.BTN_NesneSatinAl(item.id);
    EXPECT_TRUE(notEnoughShown());
    EXPECT_EQ(notEnoughAmount(), formatGrouped(item.price, ".")) << "the price, not what is missing";
    EXPECT_EQ(wallet.AltinPROP(), item.price - 1);
    EXPECT_FALSE(ayarlar.*item.owned);
    EXPECT_EQ(lockState(item.id), "locked");
    closeNotEnough();
  }
  EXPECT_EQ(notEnoughAmount(), "5.000") << "item 505";
}

TEST_F(ItemShop, ExactlyThePriceBuysTheItemAndUnlocksOnlyItsEntry) {
  int locked = lockedCount();
  ASSERT_EQ(locked, 28);
  for (const SoldItem& item : kSold) {
    SCOPED_TRACE("item " + std::to_string(item.id));
    wallet.AltinPROP(item.price);
    ayarlar.BTN_NesneSatinAl(item.id);
    EXPECT_EQ(wallet.AltinPROP(), 0);
    EXPECT_EQ(scene.text(testing::kSettings + "/UstBar/Altin/Metin"), "0");
    EXPECT_FALSE(notEnoughShown());
    EXPECT_TRUE(ayarlar.*item.owned);
    EXPECT_EQ(lockState(item.id), "unlocked");
    EXPECT_EQ(lockedCount(), --locked);
  }
}

TEST_F(ItemShop, DefaultItemsAndUnknownIdsChargeNothingAndOpenNothing) {
  const bool defaults[] = {ayarlar.nesne101, ayarlar.nesne201, ayarlar.nesne309, ayarlar.nesne401,
                           ayarlar.nesne501};
  wallet.AltinPROP(10000);
  for (int id : {101, 201, 309, 401, 501, 0, 100, 106, 206, 310, 410, 506, 600, -102}) {
    SCOPED_TRACE(id);
    ayarlar.BTN_NesneSatinAl(id);
    EXPECT_EQ(wallet.AltinPROP(), 10000);
    EXPECT_FALSE(notEnoughShown());
    EXPECT_EQ(lockedCount(), 28);
  }
  const bool after[] = {ayarlar.nesne101, ayarlar.nesne201, ayarlar.nesne309, ayarlar.nesne401,
                        ayarlar.nesne501};
  EXPECT_TRUE(std::equal(std::begin(defaults), std::end(defaults), std::begin(after)))
      << "a default's flag is never touched by the shop";
}

TEST_F(ItemShop, BuyingAnOwnedItemAgainChargesAgain) {
  wallet.AltinPROP(2500);
  ayarlar.BTN_NesneSatinAl(102);
  ayarlar.BTN_NesneSatinAl(102);
  EXPECT_EQ(wallet.AltinPROP(), 500);
  EXPECT_TRUE(ayarlar.nesne102);
}

TEST_F(ItemShop, UnlockingAtStartHidesTheLocksOfOwnedItemsOnly) {
  ayarlar.AyarNesneleriniAktifEt();
  EXPECT_EQ(lockedCount(), 28) << "nothing owned beyond the defaults";

  // The defaults' flags are not read: their entries have no lock elements to hide.
  ayarlar.nesne101 = ayarlar.nesne201 = ayarlar.nesne309 = ayarlar.nesne401 = ayarlar.nesne501 = true;
  ayarlar.nesne103 = ayarlar.nesne205 = ayarlar.nesne301 = ayarlar.nesne409 = ayarlar.nesne502 = true;
  ayarlar.AyarNesneleriniAktifEt();
  for (const SoldItem& item : kSold) {
    SCOPED_TRACE("item " + std::to_string(item.id));
    EXPECT_EQ(lockState(item.id), ayarlar.*item.owned ? "unlocked" : "locked");
  }
  EXPECT_EQ(lockedCount(), 23);
}

TEST_F(ItemShop, OpeningAPageUnlocksWhatIsOwned) {
  ayarlar.nesne204 = true;
  openPageAsPlayer(2);
  EXPECT_EQ(lockState(204), "unlocked");
  EXPECT_EQ(lockState(203), "locked");
}

// A locked entry can only be bought: its veil swallows the tap on the choose control. Once bought, the
// buy control is gone and the choose control takes the tap.
TEST_F(ItemShop, LockedEntriesCanOnlyBeBoughtAndOwnedOnesOnlyChosen) {
  const struct {
    int item;
    std::function<bool(const SCAyarlar&)> chosen;
  } cases[] = {
      {103, [](const SCAyarlar& a) { return a.arkaPlanID == 3; }},
      {205, [](const SCAyarlar& a) { return a.secenekBTNStilID == 5; }},
      {302, [](const SCAyarlar& a) { return a.secenekMTNRenkID == 2; }},
      {409, [](const SCAyarlar& a) { return a.soruMTNRenkID == 9; }},
      {505, [](const SCAyarlar& a) { return a.sayacLineID == 5; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("item " + std::to_string(c.item));
    const int page = c.item / 100;
    openPageAsPlayer(page);
    GameObject* entry = list(page).child(static_cast<std::size_t>(c.item % 100 - 1));
    const std::string entryPath = entry->path();
    ASSERT_NE(entry->findChild("SecButonu"), nullptr);

    EXPECT_FALSE(scene.tap(entryPath + "/SecButonu")) << "the veil swallows the tap";
    EXPECT_FALSE(c.chosen(ayarlar));
    const std::string buy = entryPath + (page == 1 || page == 5 ? "/Kilit/SatinAlButonu" : "/SatinAlButonu");
    wallet.AltinPROP(5000);
    ASSERT_TRUE(scene.tap(buy));
    EXPECT_FALSE(c.chosen(ayarlar)) << "buying does not choose";
    EXPECT_FALSE(scene.shown(buy));

    EXPECT_TRUE(scene.tap(entryPath + "/SecButonu"));
    EXPECT_TRUE(c.chosen(ayarlar));
    ASSERT_TRUE(scene.tap(pagePath(page) + "/Dugmeler/TamamButonu"));
    ASSERT_TRUE(scene.tap(testing::kSettings + "/UstBar/GeriButonu"));
  }
}

TEST_F(ItemShop, DefaultEntriesAreChoosableFromTheStart) {
  for (int item : {101, 201, 309, 401, 501}) {
    SCOPED_TRACE("item " + std::to_string(item));
    const int page = item / 100;
    openPageAsPlayer(page);
    GameObject* entry = list(page).child(static_cast<std::size_t>(item % 100 - 1));
    EXPECT_TRUE(scene.tap(entry->path() + "/SecButonu"));
    ASSERT_TRUE(scene.tap(pagePath(page) + "/Dugmeler/TamamButonu"));
    ASSERT_TRUE(scene.tap(testing::kSettings + "/UstBar/GeriButonu"));
  }
}

}  // namespace
}  // namespace ys::game
