#pragma once

// A game carried to or from another device as a bundle: which files make it up, the bundle kept aside
// when an import replaces a game, and the few figures a player recognises a game by.

#include <string>
#include <vector>

#include "platform/bundle/bundle.h"

namespace ys::game {

/// Every save file the game keeps, as names in the data folder (no leading "/"), in save-id order.
const std::vector<std::string>& gameFileNames();

/// The game an import replaced, itself a bundle in the data folder, so that one import can be undone.
inline constexpr const char* kReplacedGameFile = "onceki-oyun.ystasi";

/// What a player knows a game by. A record that is missing or unreadable counts as a new game's.
struct OyunOzeti {
  int altin = 0;
  int acikKategori = 1;  // general knowledge is open from the start
  int sahipOlunanNesne = 0;
  // The play counters count the questions started in each category: the game keeps no count of
  // contests, so this is what a player can recognise their play by.
  int oynananSoru = 0;
};

OyunOzeti summarize(const bundle::Members& members);

/// "120 altın, 2 kategori açık, 3 nesne, 14 soru" ("yeni oyun" for a game with no files).
std::string describe(const bundle::Members& members);

}  // namespace ys::game
