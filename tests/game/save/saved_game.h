#pragma once

// Save files as a test lays them out: the records of a player who has played a while and those of a
// first launch, each save id's file written by hand (so a test does not lean on the save manager's own
// copying), and a folder's contents taken down to tell what a launch touched.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "game/save/record_shape.h"
#include "game/save/save_file.h"
#include "game/save/save_records.h"
#include "platform/files/files.h"

namespace ys::game::testing {

inline const char* fileNameOf(int kayitID) {
  static const char* const names[] = {KaynakKYon::fileName,
                                      KategoriBSayisiKYon::fileName,
                                      ArayuzAyarlariKYon::fileName,
                                      KategoriStatuKYon::fileName,
                                      SesKYon::fileName,
                                      AyarNesneleriKYon::fileName};
  return names[kayitID - 1];
}

inline std::string savePath(const std::string& folder, int kayitID) {
  return recordFilePath(folder, fileNameOf(kayitID));
}

/// The owned flag of item `id` in the record, found by its persisted name "nesne<id>KY".
inline bool ownedIn(const AyarNesneleriKYon& record, int id) {
  const std::string name = "nesne" + std::to_string(id) + "KY";
  for (const auto& m : AyarNesneleriKYon::shape().members)
    if (name == m.name) return std::get<bool>(std::get<nrbf::Primitive>(m.get(record)));
  ADD_FAILURE() << "no member " << name;
  return false;
}
inline void setOwnedIn(AyarNesneleriKYon& record, int id, bool owned) {
  const std::string name = "nesne" + std::to_string(id) + "KY";
  for (const auto& m : AyarNesneleriKYon::shape().members)
    if (name == m.name) return m.set(record, nrbf::Primitive{owned});
  ADD_FAILURE() << "no member " << name;
}

/// The six records of one player.
struct SavedGame {
  KaynakKYon wallet;
  KategoriBSayisiKYon counters;
  ArayuzAyarlariKYon looks;
  KategoriStatuKYon unlocks;
  SesKYon sound;
  AyarNesneleriKYon items;

  /// The stream of save id `kayitID`'s record.
  std::vector<std::uint8_t> stream(int kayitID) const {
    switch (kayitID) {
      case 1:
        return writeRecord(wallet).value();
      case 2:
        return writeRecord(counters).value();
      case 3:
        return writeRecord(looks).value();
      case 4:
        return writeRecord(unlocks).value();
      case 5:
        return writeRecord(sound).value();
      default:
        return writeRecord(items).value();
    }
  }

  /// This game with the record of `kayitID` as a first launch has it.
  SavedGame withFirstLaunchRecord(int kayitID) const;

  /// Writes all six files into `folder`.
  void store(const std::string& folder) const {
    for (int id = 1; id <= 6; ++id) {
      const auto status = files::replaceAtomically(savePath(folder, id), stream(id));
      ASSERT_TRUE(status) << status.error().message;
    }
  }
};

/// What a first launch holds: no gold, nothing played, one category open, sound on, the default looks.
inline SavedGame firstLaunchGame() {
  SavedGame g;
  g.looks = {1, 1, 9, 1, 1};
  g.sound = {true, true};
  for (int id : {101, 201, 309, 401, 501}) setOwnedIn(g.items, id, true);
  return g;
}

inline SavedGame SavedGame::withFirstLaunchRecord(int kayitID) const {
  const SavedGame first = firstLaunchGame();
  SavedGame game = *this;
  switch (kayitID) {
    case 1:
      game.wallet = first.wallet;
      break;
    case 2:
      game.counters = first.counters;
      break;
    case 3:
      game.looks = first.looks;
      break;
    case 4:
      game.unlocks = first.unlocks;
      break;
    case 5:
      game.sound = first.sound;
      break;
    default:
      game.items = first.items;
      break;
  }
  return game;
}

/// A player who has played a while: every member away from its first-launch value, and no two members
/// of a record alike, so that values landing in a neighbour's place show.
inline SavedGame playedGame() {
  SavedGame g;
  g.wallet = {12345, 67};
  g.counters = {1, 2, 3, 4, 5};
  g.looks = {3, 4, 5, 6, 2};
  g.unlocks = {true, false, true};
  g.sound = {false, true};
  for (int id : {101, 201, 309, 401, 501, 103, 204, 305, 402, 505}) setOwnedIn(g.items, id, true);
  return g;
}

/// One entry of a folder: its bytes (empty for what is no regular file) and its inode, which a
/// replace changes even when the bytes stay the same.
struct Entry {
  std::vector<std::uint8_t> bytes;
  ino_t inode = 0;
  bool operator==(const Entry&) const = default;
};

inline std::map<std::string, Entry> contentsOf(const std::string& folder) {
  std::map<std::string, Entry> out;
  std::error_code error;
  for (const auto& e : std::filesystem::directory_iterator(folder, error)) {
    Entry entry;
    struct stat info {};
    if (::lstat(e.path().c_str(), &info) == 0) entry.inode = info.st_ino;
    if (S_ISREG(info.st_mode)) entry.bytes = files::readAll(e.path().string()).value();
    out[e.path().filename().string()] = entry;
  }
  return out;
}

/// The names in `folder` that belong to the save files: the files themselves, their temporary files
/// and the damaged files kept aside. Other parts of the game keep other things in the same folder.
inline std::vector<std::string> saveNamesIn(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& [name, entry] : contentsOf(folder))
    if (name.find(".zeq") != std::string::npos) names.push_back(name);
  return names;
}

}  // namespace ys::game::testing
