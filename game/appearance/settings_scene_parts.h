#pragma once

// The parts of the scene the appearance controller reaches by child position, named once: each table
// is registered as the needs of its field, resolved into its struct as the scene loads and exported
// for the scene generator. The item lists' rows come from one rule instead of being written out.

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "platform/scene/scene_parts.h"

namespace ys::game {

/// The background holder under the canvas (`kanvas`), shown once a background is loaded, and its image.
struct ArkaPlanTutucu {
  GameObject* tutucu = nullptr;
  Image* resim = nullptr;
};

inline const ScenePartTable<ArkaPlanTutucu> kArkaPlanTutucuParts{
    {"arkaPlan.tutucu", "#1", &ArkaPlanTutucu::tutucu},
    {"arkaPlan.resim", "#1/#0", &ArkaPlanTutucu::resim},
};

/// The two quiz musics (`yarismaMuzikDegeriTRA`), of which each start switches one on.
struct YarismaMuzikleri {
  GameObject* birinci = nullptr;
  GameObject* ikinci = nullptr;
};

inline const ScenePartTable<YarismaMuzikleri> kYarismaMuzikleriParts{
    {"yarismaMuzikleri.birinci", "#0", &YarismaMuzikleri::birinci},
    {"yarismaMuzikleri.ikinci", "#1", &YarismaMuzikleri::ikinci},
};

/// A default indicator, on a page and on the small panel alike: one state shown while its selection
/// is at the default, the other once the player changed it.
struct VarsayilanGostergesi {
  GameObject* varsayilan = nullptr;
  GameObject* degisti = nullptr;
};

inline const ScenePartTable<VarsayilanGostergesi> kVarsayilanGostergesiParts{
    {"gosterge.varsayilan", "#0", &VarsayilanGostergesi::varsayilan},
    {"gosterge.degisti", "#1", &VarsayilanGostergesi::degisti},
};

/// The large panel (`buyukAyarSlotlari`): child 0 is a placeholder, children 1 to 5 the pages,
/// numbered as the appearance selections.
struct AyarSayfalari {
  static constexpr int kPages = 5;
  std::array<GameObject*, kPages + 1> sayfa{};  // by page number; sayfa[0] stays null

  /// Page `n`, or nullptr when there is no page `n`.
  GameObject* at(int n) const { return n >= 1 && n <= kPages ? sayfa[static_cast<std::size_t>(n)] : nullptr; }
};

ScenePartTable<AyarSayfalari> ayarSayfalariParts();
inline const ScenePartTable<AyarSayfalari> kAyarSayfalariParts = ayarSayfalariParts();

/// An item list of a settings page: the entry of look k at child k - 1, and on each entry of a look for
/// sale its lock elements, which hide once the look is owned.
struct NesneListesi {
  static constexpr int kMaxLooks = 9;
  std::array<std::vector<GameObject*>, kMaxLooks> kilitler;  // by look id - 1; empty for the default look

  /// The lock elements of look `k`; none for the default or a look the list does not have.
  const std::vector<GameObject*>& kilitleri(int k) const;
};

/// One lock element of an entry: its child position and the name its rows take.
struct KilitOgesi {
  std::size_t child;
  const char* name;
};

/// The rows of an item list: entries for looks 1 to `looks`, all but `defaultLook` with `elements`.
/// A part is named by the list, the element and the look: "arkaPlanListesi.kilit[2]".
ScenePartTable<NesneListesi> nesneListesiParts(const std::string& list, int looks, int defaultLook,
                                               const std::vector<KilitOgesi>& elements);

// A background or countdown-line entry hides one holder (veil, padlock, buy control) at child 4; an
// option-bar or text-colour entry its veil at child 3 and its buy control at child 4.
inline const ScenePartTable<NesneListesi> kArkaPlanListesiParts =
    nesneListesiParts("arkaPlanListesi", 5, 1, {{4, "kilit"}});
inline const ScenePartTable<NesneListesi> kSecenekCubuguListesiParts =
    nesneListesiParts("secenekCubuguListesi", 5, 1, {{3, "ortu"}, {4, "satinAl"}});
inline const ScenePartTable<NesneListesi> kSecenekYazisiListesiParts =
    nesneListesiParts("secenekYazisiListesi", 9, 9, {{3, "ortu"}, {4, "satinAl"}});
inline const ScenePartTable<NesneListesi> kSoruYazisiListesiParts =
    nesneListesiParts("soruYazisiListesi", 9, 1, {{3, "ortu"}, {4, "satinAl"}});
inline const ScenePartTable<NesneListesi> kSayacCizgisiListesiParts =
    nesneListesiParts("sayacCizgisiListesi", 5, 1, {{4, "kilit"}});

}  // namespace ys::game
