#pragma once

#include <cstdint>

#include "platform/engine/color.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/scene/registry.h"

namespace ys::game {

class SCKayitYoneticisi;
class SCKaynaklar;
class SCRenkler;

/// The appearance controller: the player's current looks, text colours, sound switches and owned
/// shop items, and its references to the widgets that show them. Its constructor sets nothing; the
/// save manager fills every stored field when the scene starts.
class SCAyarlar : public Component {
 public:
  std::uint8_t arkaPlanID = 0;
  std::uint8_t secenekBTNStilID = 0;
  std::uint8_t secenekMTNRenkID = 0;
  std::uint8_t soruMTNRenkID = 0;
  std::uint8_t sayacLineID = 0;
  bool sesAK = false;
  bool muzikAK = false;
  // Owned shop items, named by item id: group times 100 plus look id.
  bool nesne101 = false, nesne102 = false, nesne103 = false, nesne104 = false, nesne105 = false;
  bool nesne201 = false, nesne202 = false, nesne203 = false, nesne204 = false, nesne205 = false;
  bool nesne301 = false, nesne302 = false, nesne303 = false, nesne304 = false, nesne305 = false,
       nesne306 = false, nesne307 = false, nesne308 = false, nesne309 = false;
  bool nesne401 = false, nesne402 = false, nesne403 = false, nesne404 = false, nesne405 = false,
       nesne406 = false, nesne407 = false, nesne408 = false, nesne409 = false;
  bool nesne501 = false, nesne502 = false, nesne503 = false, nesne504 = false, nesne505 = false;

  GameObject* kanvas = nullptr;
  GameObject* yarismaMuzikDegeriTRA = nullptr;
  GameObject* sesAktBTN = nullptr;
  GameObject* sesPasBTN = nullptr;
  GameObject* sayacLineTRA = nullptr;
  GameObject* kucukAyarSlotlari = nullptr;
  GameObject* buyukAyarSlotlari = nullptr;
  GameObject* secenekBTNStiliDenemeBTN = nullptr;
  Text* secenekMetinTXT = nullptr;
  Text* soruMetinTXT = nullptr;
  GameObject* seceneklerTRA = nullptr;
  GameObject* soruMetniTRA = nullptr;
  GameObject* ayarVarsayilanBTNTRA = nullptr;
  GameObject* secenekBTNStiliBTNTRA = nullptr;
  GameObject* secenekMTNRengiBTNTRA = nullptr;
  GameObject* soruMTNRengiBTNTRA = nullptr;
  GameObject* geriSSStiliBTNTRA = nullptr;
  GameObject* kASArkaPVarsayilanBTNTRA = nullptr;
  GameObject* kASSecenekBTNStiliBTNTRA = nullptr;
  GameObject* kASSecenekMTNRengiBTNTRA = nullptr;
  GameObject* kASSoruMTNRengiBTNTRA = nullptr;
  GameObject* kASGeriSSStiliBTNTRA = nullptr;
  GameObject* arkaplanNesneleri = nullptr;
  GameObject* secenekBTNStilNesneleri = nullptr;
  GameObject* secenekMTNRenkNesneleri = nullptr;
  GameObject* soruMTNRenkNesneleri = nullptr;
  GameObject* geriSSNesneleri = nullptr;
  Color secenekTXTRengi;
  Color soruTXTRengi;

 private:
  SCKayitYoneticisi* kayitYoneticisiSC = nullptr;
  SCKaynaklar* kaynaklarSC = nullptr;
  SCRenkler* renklerSC = nullptr;

 public:
  /// Finds the companions, and nothing more: the save manager's load, which starts after this
  /// component, already writes through them.
  void start() override;
};

void registerSCAyarlar(ComponentRegistry& registry);

}  // namespace ys::game
