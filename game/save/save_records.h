#pragma once

#include <cstdint>

#include "game/save/owned_items.h"

namespace ys::game {

template <class Record>
struct RecordShape;

// The six save records. Each is plain data, zero until filled, with the members of its save file in
// file order; its save id, its file name in the data folder and its persisted shape come with it.
// The class and member names are persisted names: changing one orphans every save file on a device.

/// The wallet record: gold and diamonds.
struct KaynakKYon {
  std::int32_t altinSRC = 0;
  std::int32_t elmasSRC = 0;

  static constexpr std::uint8_t saveId = 1;
  static constexpr const char* fileName = "/G7O05T51.zeq";
  static const RecordShape<KaynakKYon>& shape();
};

/// The play counters of the shuffle mode and the four categories.
struct KategoriBSayisiKYon {
  std::uint16_t karistiripBaslatma = 0;
  std::uint16_t genelKulturBaslatma = 0;
  std::uint16_t populerKulturBaslatma = 0;
  std::uint16_t bilimBaslatma = 0;
  std::uint16_t sanatBaslatma = 0;

  static constexpr std::uint8_t saveId = 2;
  static constexpr const char* fileName = "/U27PNN03.zeq";
  static const RecordShape<KategoriBSayisiKYon>& shape();
};

/// The selected looks: background, option-bar style, the two text colours, countdown-line style.
struct ArayuzAyarlariKYon {
  std::uint8_t arkaPlanIDKY = 0;
  std::uint8_t secenekBTNStilIDKY = 0;
  std::uint8_t secenekMTNRenkIDKY = 0;
  std::uint8_t soruMTNRenkIDKY = 0;
  std::uint8_t sayacLineIDKY = 0;

  static constexpr std::uint8_t saveId = 3;
  static constexpr const char* fileName = "/902HOAR3.zeq";
  static const RecordShape<ArayuzAyarlariKYon>& shape();
};

/// The unlock flags of the three categories that must be bought.
struct KategoriStatuKYon {
  bool kategoriPopulerKulturAK = false;
  bool kategoriBilimAK = false;
  bool kategoriSanatAK = false;

  static constexpr std::uint8_t saveId = 4;
  static constexpr const char* fileName = "/2125THY3.zeq";
  static const RecordShape<KategoriStatuKYon>& shape();
};

/// The sound and music switches.
struct SesKYon {
  bool sesAK = false;
  bool muzikAK = false;

  static constexpr std::uint8_t saveId = 5;
  static constexpr const char* fileName = "/YMD2C7SI.zeq";
  static const RecordShape<SesKYon>& shape();
};

/// The owned shop items, one flag per item id (group times 100 plus look id).
struct AyarNesneleriKYon {
#define YS_OWNED_ITEM_MEMBER(id) bool nesne##id##KY = false;
  YS_OWNED_ITEMS(YS_OWNED_ITEM_MEMBER)
#undef YS_OWNED_ITEM_MEMBER

  static constexpr std::uint8_t saveId = 6;
  static constexpr const char* fileName = "/3T50ANDZ.zeq";
  static const RecordShape<AyarNesneleriKYon>& shape();
};

}  // namespace ys::game
