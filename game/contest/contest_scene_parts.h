#pragma once

// The parts of the scene the contest reaches by child position, named once: each table is registered
// as the needs of its field, resolved into its struct as the scene loads and exported for the scene
// generator.

#include "platform/scene/scene_parts.h"

namespace ys::game {

/// The right-answer pop-up, under the pop-up container (`popUPlarGO`).
struct DogruPopUp {
  GameObject* pencere = nullptr;
  Text* mesaj = nullptr;
  Image* altinYigini = nullptr;
  Text* sureBonusu = nullptr;
  Text* odul = nullptr;
  GameObject* devam = nullptr;  // the continue control, after levels 1 to 6
  GameObject* kupa = nullptr;   // the trophy, after level 7
};

inline const ScenePartTable<DogruPopUp> kDogruPopUpParts{
    {"dogruPopUp.pencere", "#2", &DogruPopUp::pencere},
    {"dogruPopUp.mesaj", "#2/#1/#0", &DogruPopUp::mesaj},
    {"dogruPopUp.altinYigini", "#2/#2", &DogruPopUp::altinYigini},
    {"dogruPopUp.sureBonusu", "#2/#3/#0", &DogruPopUp::sureBonusu},
    {"dogruPopUp.odul", "#2/#4/#0", &DogruPopUp::odul},
    {"dogruPopUp.devam", "#2/#6/#0", &DogruPopUp::devam},
    {"dogruPopUp.kupa", "#2/#6/#1", &DogruPopUp::kupa},
};

/// The wrong-answer pop-up, under the pop-up container (`popUPlarGO`).
struct YanlisPopUp {
  GameObject* pencere = nullptr;
  Text* mesaj = nullptr;
  Image* altinYigini = nullptr;
  Text* odul = nullptr;
};

inline const ScenePartTable<YanlisPopUp> kYanlisPopUpParts{
    {"yanlisPopUp.pencere", "#4", &YanlisPopUp::pencere},
    {"yanlisPopUp.mesaj", "#4/#1/#0", &YanlisPopUp::mesaj},
    {"yanlisPopUp.altinYigini", "#4/#2", &YanlisPopUp::altinYigini},
    {"yanlisPopUp.odul", "#4/#3/#0", &YanlisPopUp::odul},
};

/// The level and gold badges of the quiz screen (`yarismaArayuzuGO`).
struct YarismaRozetleri {
  Image* seviye = nullptr;
  Image* altin = nullptr;
};

inline const ScenePartTable<YarismaRozetleri> kYarismaRozetleriParts{
    {"rozetler.seviye", "#1/#0", &YarismaRozetleri::seviye},
    {"rozetler.altin", "#2/#0/#1", &YarismaRozetleri::altin},
};

/// What the options panel (`seceneklerGO`) holds besides options A, B and C (children 0 to 2).
struct SecenekPaneli {
  GameObject* dokunmaPerdesi = nullptr;  // covers the quiz screen while an answer is revealed
};

inline const ScenePartTable<SecenekPaneli> kSecenekPaneliParts{
    {"secenekPaneli.dokunmaPerdesi", "#3", &SecenekPaneli::dokunmaPerdesi},
};

}  // namespace ys::game
