#pragma once

// One launch of the real game on a data folder that a test lays out, with the controllers and the shop
// entries at hand, and a fixture that owns that folder.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/appearance/ayarlar.h"
#include "game/categories/kategori_islemleri.h"
#include "game/save/kayit_yoneticisi.h"
#include "game/wallet/kaynaklar.h"
#include "tests/game/real_scene.h"
#include "tests/game/save/saved_game.h"

namespace ys::game::testing {

inline const std::string kCategories = "/Canvas/Kategoriler";
inline const std::string kNotPlayed = "Şimdiye kadar hiç yarışılmadı";

inline std::string playCount(int n) {
  return "Şimdiye kadar “<Color=#FF6000>" + std::to_string(n) + "</color>” defa yarışıldı";
}
inline std::string questionCount(int n) {
  return "Şimdiye kadar “<Color=#FF6000>" + std::to_string(n) + "</color>” soru görüntülendi";
}

inline const int kSoldItems[] = {102, 103, 104, 105, 202, 203, 204, 205, 301, 302, 303, 304, 305, 306,
                                 307, 308, 402, 403, 404, 405, 406, 407, 408, 409, 502, 503, 504, 505};

/// The record in the file at `path`; when there is none, a failure of the test and a zero record.
template <class Record>
Record readBack(const std::string& path) {
  auto record = readRecordFile<Record>(path);
  if (!record) {
    ADD_FAILURE() << record.error().message;
    return Record{};
  }
  return record.value();
}

/// One launch of the game on the test's data folder, started, with its controllers at hand.
struct Launch {
  explicit Launch(const std::string& folder) : scene(folder) {
    EXPECT_TRUE(scene.loaded);
    scene.start();
  }
  /// A launch whose save manager reads its files through `calls`.
  Launch(const std::string& folder, const files::ReadCalls& calls) : scene(folder) {
    EXPECT_TRUE(scene.loaded);
    kayit.useReadCalls(calls);
    scene.start();
  }

  /// How a category's panel looks: "locked", "unlocked", or "torn" when its parts disagree.
  std::string panelLook(const std::string& name) const {
    const std::string panel = kCategories + "/" + name;
    const bool unlockControl = scene.shown(panel + "/Kontroller/AcButonu");
    const bool startControl = scene.shown(panel + "/Kontroller/BaslatButonu");
    const bool openLine = scene.shown(panel + "/Bilgi/Acik/Satir");
    const bool lockedLine = scene.shown(panel + "/Bilgi/Kilitli/Satir");
    if (unlockControl && !startControl && !openLine && lockedLine) return "locked";
    if (!unlockControl && startControl && openLine && !lockedLine) return "unlocked";
    return "torn";
  }
  std::string line(const std::string& name) const {
    const std::string panel = kCategories + "/" + name;
    if (name == "KaristirVeBaslat" || name == "GenelKultur") return scene.text(panel + "/Bilgi");
    return scene.text(panel + (panelLook(name) == "locked" ? "/Bilgi/Kilitli/Satir" : "/Bilgi/Acik/Satir"));
  }
  /// The sprite of the option bars when they all agree, "mixed" else.
  std::string optionBars() const {
    std::string seen = "unset";
    for (std::size_t i = 0; i < ayarlar.seceneklerTRA->childCount(); ++i) {
      const std::string s = ayarlar.seceneklerTRA->child(i)->child(0)->image()->sprite.path;
      if (seen != "unset" && s != seen) return "mixed";
      seen = s;
    }
    return seen;
  }
  std::string background() const { return ayarlar.kanvas->child(1)->child(0)->image()->sprite.path; }
  /// Whether the shop entry of a sold item still shows its lock.
  bool lockShown(int id) const {
    GameObject* const lists[] = {ayarlar.arkaplanNesneleri, ayarlar.secenekBTNStilNesneleri,
                                 ayarlar.secenekMTNRenkNesneleri, ayarlar.soruMTNRenkNesneleri,
                                 ayarlar.geriSSNesneleri};
    return lists[id / 100 - 1]->child(static_cast<std::size_t>(id % 100 - 1))->child(4)->activeSelf();
  }
  std::vector<int> unlockedItems() const {
    std::vector<int> out;
    for (int id : kSoldItems)
      if (!lockShown(id)) out.push_back(id);
    return out;
  }
  /// The log lines of the save manager: a file it could not read or a write that failed.
  std::vector<std::string> saveProblems() const {
    std::vector<std::string> out;
    for (const auto& line : scene.engine.log().lines())
      if (line.rfind("save ", 0) == 0) out.push_back(line);
    return out;
  }
  void writeAll() {
    for (std::uint8_t id = 1; id <= 6; ++id) kayit.VeriYaz(id);
  }

  RealScene scene;
  SCKayitYoneticisi& kayit = scene.controller<SCKayitYoneticisi>();
  SCKaynaklar& kaynaklar = scene.controller<SCKaynaklar>();
  SCKategoriIslemleri& kategoriler = scene.controller<SCKategoriIslemleri>();
  SCAyarlar& ayarlar = scene.controller<SCAyarlar>();
};

class SaveManagerTest : public ::testing::Test {
 protected:
  std::string path(int kayitID) const { return savePath(folder.path(), kayitID); }
  std::vector<std::uint8_t> bytes(int kayitID) const {
    auto b = files::readAll(path(kayitID));
    return b ? b.value() : std::vector<std::uint8_t>{};
  }
  /// After every record was written again, each file holds the record of `expected`: what the launch
  /// put into the controllers, checked through the manager's own writes.
  void expectControllersHold(Launch& launch, const SavedGame& expected) {
    launch.writeAll();
    for (int id = 1; id <= 6; ++id) EXPECT_EQ(bytes(id), expected.stream(id)) << "save id " << id;
  }

  FreshDataFolder folder;
};

}  // namespace ys::game::testing
