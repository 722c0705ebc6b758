#pragma once

// The ways to start a contest from the category screen, by the id their start buttons pass: shuffle
// (0), then the four categories of the bank. A category is added here, in the bank's list
// (soru_bankasi_lists.h) and in the scene; the controllers take everything else from these rows.

#include <array>
#include <cstdint>
#include <optional>

#include "game/contest/soru_bankasi_lists.h"

namespace ys::game {

/// What an information line counts: the contests started this way, or the questions shown.
enum class KategoriSayaci { yarisma, soru };

struct KategoriTanimi {
  /// The tag of the question screen; none for shuffle, whose drawn category shows its own.
  const char* etiket;
  /// Where its questions come from; none for shuffle.
  std::optional<BankList> liste;
  /// Gold that unlocks it; 0 for one open from the first launch.
  std::uint16_t fiyat;
  KategoriSayaci sayac;
};

inline constexpr int kKaristirVeBaslatID = 0;

inline constexpr std::array<KategoriTanimi, 5> kKategoriler{{
    {nullptr, std::nullopt, 0, KategoriSayaci::yarisma},
    {"GENEL KÜLTÜR", BankList::GenelKultur, 0, KategoriSayaci::soru},
    {"POPÜLER KÜLTÜR", BankList::PopulerKultur, 1000, KategoriSayaci::soru},
    {"BİLİM", BankList::Bilim, 5000, KategoriSayaci::soru},
    {"SANAT", BankList::Sanat, 7000, KategoriSayaci::soru},
}};

// Every list of the bank is played by exactly one category.
constexpr bool everyBankListHasOneCategory() {
  for (const BankListInfo& info : kBankLists) {
    int rows = 0;
    for (const KategoriTanimi& kategori : kKategoriler) rows += kategori.liste == info.list ? 1 : 0;
    if (rows != 1) return false;
  }
  return true;
}
static_assert(everyBankListHasOneCategory(), "a list of the bank without its category, or with two");

/// The row of `kategoriID`, or none for an id no way to start has.
inline constexpr const KategoriTanimi* kategoriTanimi(int kategoriID) {
  if (kategoriID < 0 || kategoriID >= static_cast<int>(kKategoriler.size())) return nullptr;
  return &kKategoriler[static_cast<std::size_t>(kategoriID)];
}

}  // namespace ys::game
