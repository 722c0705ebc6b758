#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace ys::game {

/// The four categories of the bank, in the order the bank loads them.
enum class BankList { GenelKultur, PopulerKultur, Bilim, Sanat };

/// Where a list's questions are written and what the bank calls the list.
struct BankListInfo {
  BankList list;
  std::string_view fileName;  // under assets/sorular/
  std::string_view listName;  // the field of SCSorular that holds it
};

inline constexpr std::array<BankListInfo, 4> kBankLists{{
    {BankList::GenelKultur, "genel_kultur.txt", "genelKulturSorulari"},
    {BankList::PopulerKultur, "populer_kultur.txt", "populerKulturSorulari"},
    {BankList::Bilim, "bilim.txt", "bilimSorulari"},
    {BankList::Sanat, "sanat.txt", "sanatSorulari"},
}};

inline constexpr const BankListInfo& bankListInfo(BankList list) {
  return kBankLists[static_cast<std::size_t>(list)];
}

// Each list holds two pools: levels 1 to 4 draw from A, levels 5 to 7 from B.
inline constexpr int kPoolAFirstId = 101;
inline constexpr int kPoolALastId = 172;
inline constexpr int kPoolBFirstId = 501;
inline constexpr int kPoolBLastId = 536;
inline constexpr int kQuestionsPerList =
    (kPoolALastId - kPoolAFirstId + 1) + (kPoolBLastId - kPoolBFirstId + 1);

}  // namespace ys::game
