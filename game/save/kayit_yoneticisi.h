#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/component.h"
#include "platform/scene/registry.h"

namespace ys::game {

class SCAyarlar;
class SCKategoriIslemleri;
class SCKaynaklar;

/// The save manager. For now it only puts the first-launch values into the wallet, the category
/// controller and the appearance controller and has them shown; the six save files come with the
/// save work, which fills in VeriYaz and the loading. The controllers already call VeriYaz at every
/// change of a stored value, so that work touches nothing outside this component.
class SCKayitYoneticisi : public Component {
 private:
  std::string kaynakVerisiKayitYolu = "/G7O05T51.zeq";
  std::string kategoriBaslatmaSayisiKayitYolu = "/U27PNN03.zeq";
  std::string arayuzVerisiKayitYolu = "/902HOAR3.zeq";
  std::string kategoriStatusuKayitYolu = "/2125THY3.zeq";
  std::string sesVerisiKayitYolu = "/YMD2C7SI.zeq";
  std::string ayarNesneleriVerisiKayitYolu = "/3T50ANDZ.zeq";
  SCKaynaklar* kaynaklar = nullptr;
  SCKategoriIslemleri* kategoriler = nullptr;
  SCAyarlar* ayarlar = nullptr;

 public:
  void start() override;

  /// Writes the record of save id kayitID (1 to 6) to its file; any other id is ignored.
  void VeriYaz(std::uint8_t kayitID);

 private:
  void KaynakVerileriniYukle();
  void KategoriBaslamaSayilariniYukle();
  void ArayuzAyarlariniYukle();
  void KategoriStatuleriniYukle();
};

void registerSCKayitYoneticisi(ComponentRegistry& registry);

}  // namespace ys::game
