#pragma once

// The parts of a lockable category's panel that the category controller reaches by child position,
// named once; the same table lies under each of the three panels.

#include "platform/scene/scene_parts.h"

namespace ys::game {

/// A lockable category's panel: the unlock and start controls, and the unlocked and locked
/// information blocks with their lines. Its lock is only what it shows.
struct KategoriPaneli {
  GameObject* kilitAcma = nullptr;
  GameObject* baslatma = nullptr;
  GameObject* acikBilgi = nullptr;
  GameObject* kilitliBilgi = nullptr;
  Text* acikSatir = nullptr;
  Text* kilitliSatir = nullptr;
};

inline const ScenePartTable<KategoriPaneli> kKategoriPaneliParts{
    {"kategoriPaneli.kilitAcma", "#1/#1", &KategoriPaneli::kilitAcma},
    {"kategoriPaneli.baslatma", "#1/#2", &KategoriPaneli::baslatma},
    {"kategoriPaneli.acikBilgi", "#2/#0", &KategoriPaneli::acikBilgi},
    {"kategoriPaneli.kilitliBilgi", "#2/#1", &KategoriPaneli::kilitliBilgi},
    {"kategoriPaneli.acikSatir", "#2/#0/#0", &KategoriPaneli::acikSatir},
    {"kategoriPaneli.kilitliSatir", "#2/#1/#0", &KategoriPaneli::kilitliSatir},
};

}  // namespace ys::game
