// A purchase is paid only when its record is kept: an item or a category whose record is held back for
// the run, or whose write fails, costs nothing; the player is told, and owns nothing new. Where nothing
// fails, the purchase's record is written first and the wallet after it.

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "tests/game/save/save_launch.h"

namespace ys::game {
namespace {

using testing::FreshDataFolder;
using testing::Launch;

constexpr int kItem = 102;    // 1.000 gold, not owned in the played game
constexpr int kCategory = 3;  // science, locked in the played game

/// The real reads, except that opening the file at `target` fails with EIO: its record is held back.
files::ReadCalls unreadable(const std::string& target) {
  const files::ReadCalls& real = files::readCalls();
  return {[target, &real](const char* path, int flags) {
            if (path == target) {
              errno = EIO;
              return -1;
            }
            return real.open(path, flags);
          },
          real.fstat, real.read, real.close};
}

/// The real writes, recording the file each rename puts in place; `failing` names the step that fails
/// once, for the file whose name holds `target` ("" for none).
struct Writes {
  std::string target;
  std::string failing;
  int code = EIO;
  std::vector<std::string> renamed;
  int targetFd = -1;

  files::SystemCalls calls() {
    const files::SystemCalls& real = files::systemCalls();
    const auto failsNow = [this](const std::string& step) {
      if (step != failing) return false;
      failing.clear();
      errno = code;
      return true;
    };
    return {
        [this, &real, failsNow](const char* path, int flags, mode_t mode) {
          if (!target.empty() && std::string(path).find(target) != std::string::npos) {
            if (failsNow("open")) return -1;
            return targetFd = real.open(path, flags, mode);
          }
          return real.open(path, flags, mode);
        },
        [this, &real, failsNow](int fd, const void* data, std::size_t size) -> ssize_t {
          return fd == targetFd && failsNow("write") ? -1 : real.write(fd, data, size);
        },
        [this, &real, failsNow](int fd) { return fd == targetFd && failsNow("fsync") ? -1 : real.fsync(fd); },
        [this, &real](int fd) {
          if (fd == targetFd) targetFd = -1;
          return real.close(fd);
        },
        [this, &real, failsNow](const char* from, const char* to) {
          if (std::string(to).find(target) != std::string::npos && !target.empty() && failsNow("rename"))
            return -1;
          const int result = real.rename(from, to);
          if (result == 0) renamed.push_back(std::string(to).substr(std::string(to).find_last_of('/') + 1));
          return result;
        },
        real.unlink};
  }
};

class PurchaseKept : public ::testing::Test {
 protected:
  void SetUp() override { testing::playedGame().store(data.path()); }
  std::string path(int kayitID) const { return testing::savePath(data.path(), kayitID); }
  std::vector<std::uint8_t> onDisk(int kayitID) const { return files::readAll(path(kayitID)).value(); }
  static bool refusalShown(const Launch& launch) {
    return launch.scene.shown("/Canvas/PopUPlar/KayitHatasi");
  }
  static void buy(Launch& launch, bool category) {
    if (category)
      launch.kategoriler.BTN_KategoriAc(kCategory);
    else
      launch.ayarlar.BTN_NesneSatinAl(kItem);
  }
  static bool owned(const Launch& launch, bool category) {
    return category ? launch.kategoriler.kategoriBilim : launch.ayarlar.nesne102;
  }

  FreshDataFolder data;
};

TEST_F(PurchaseKept, AHeldBackRecordRefusesThePurchaseAndTakesNoGold) {
  struct Case {
    const char* name;
    int unreadableId;
    bool category;
  };
  const Case cases[] = {
      {"item, its record held back", 6, false},
      {"item, the wallet held back", 1, false},
      {"category, its record held back", 4, true},
      {"category, the wallet held back", 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::playedGame().store(data.path());
    const auto before = testing::contentsOf(data.path());
    const files::ReadCalls reads = unreadable(path(c.unreadableId));
    Launch launch(data.path(), reads);
    // A wallet held back starts from nothing; gold won in this run is enough to try.
    const int gold = c.unreadableId == 1 ? 50000 : 12345;
    launch.kaynaklar.AltinPROP(gold);
    buy(launch, c.category);
    EXPECT_EQ(launch.kaynaklar.AltinPROP(), gold);
    EXPECT_FALSE(owned(launch, c.category));
    EXPECT_TRUE(refusalShown(launch));
    EXPECT_FALSE(launch.scene.shown("/Canvas/PopUPlar/YetersizAltin"));
    const auto after = testing::contentsOf(data.path());
    const std::string name = testing::fileNameOf(c.unreadableId) + 1;
    EXPECT_EQ(after.at(name).bytes, before.at(name).bytes) << "the held-back file is untouched";
    if (c.unreadableId != 1) {
      EXPECT_EQ(testing::readBack<KaynakKYon>(path(1)).altinSRC, 12345);
    }
  }
}

TEST_F(PurchaseKept, APurchaseWhoseRecordCannotBeWrittenCostsNothingAndALaterOneGoesThrough) {
  struct Case {
    const char* name;
    bool category;
    const char* step;
    int code;
  };
  const Case cases[] = {
      {"item, rename EIO", false, "rename", EIO},      {"item, write ENOSPC", false, "write", ENOSPC},
      {"item, fsync EIO", false, "fsync", EIO},        {"category, write ENOSPC", true, "write", ENOSPC},
      {"category, open EDQUOT", true, "open", EDQUOT},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::playedGame().store(data.path());
    const int id = c.category ? 4 : 6;
    const auto recordBefore = onDisk(id);
    // Made before the launch, which refers to them to its end.
    Writes writes;
    writes.target = testing::fileNameOf(id) + 1;
    writes.failing = c.step;
    writes.code = c.code;
    const files::SystemCalls calls = writes.calls();
    Launch launch(data.path());
    launch.kayit.useWriteCalls(calls);

    buy(launch, c.category);
    EXPECT_EQ(launch.kaynaklar.AltinPROP(), 12345) << "no gold taken";
    EXPECT_EQ(launch.kaynaklar.kategoriAltinMetni->text, "12.345");
    EXPECT_FALSE(owned(launch, c.category));
    EXPECT_TRUE(refusalShown(launch));
    EXPECT_EQ(onDisk(id), recordBefore);
    EXPECT_EQ(testing::readBack<KaynakKYon>(path(1)).altinSRC, 12345);
    if (c.category) {
      EXPECT_EQ(launch.panelLook("Bilim"), "locked");
    } else {
      EXPECT_TRUE(launch.lockShown(kItem));
    }

    // The storage is back: the same purchase is made, and kept.
    buy(launch, c.category);
    EXPECT_TRUE(owned(launch, c.category));
    const int price = c.category ? 5000 : 1000;
    EXPECT_EQ(launch.kaynaklar.AltinPROP(), 12345 - price);
    EXPECT_EQ(testing::readBack<KaynakKYon>(path(1)).altinSRC, 12345 - price);
    if (c.category) {
      EXPECT_TRUE(testing::readBack<KategoriStatuKYon>(path(4)).kategoriBilimAK);
    } else {
      EXPECT_TRUE(testing::ownedIn(testing::readBack<AyarNesneleriKYon>(path(6)), kItem));
    }
  }
}

TEST_F(PurchaseKept, WhereNothingFailsThePurchasesRecordIsWrittenBeforeTheWallet) {
  for (const bool category : {false, true}) {
    SCOPED_TRACE(category ? "category" : "item");
    testing::playedGame().store(data.path());
    Writes writes;
    const files::SystemCalls calls = writes.calls();
    Launch launch(data.path());
    launch.kayit.useWriteCalls(calls);
    buy(launch, category);
    EXPECT_EQ(writes.renamed, (std::vector<std::string>{testing::fileNameOf(category ? 4 : 6) + 1,
                                                        testing::fileNameOf(1) + 1}));
    EXPECT_FALSE(refusalShown(launch));
  }
}

}  // namespace
}  // namespace ys::game
