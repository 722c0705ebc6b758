// A game killed while it saves: a child process writes all six records over and over and is killed
// with SIGKILL at a random moment, many times over. After each kill every file reads whole, as the
// record of the last write that finished or of the one under way, never a mix of the two: the folder
// is always that of some whole number of the child's writes.

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "game/save/save_record_table.h"
#include "tests/game/save/save_launch.h"

namespace ys::game {
namespace {

using testing::Launch;

constexpr int kKills = 200;

// Kept by the spin before a kill, so that the loop is not optimised away.
volatile int spinSink = 0;

// The record of round n: every member made from n, the flags from its bits, so that a file tells one
// round from the next and a file of members of two rounds holds no round at all.
template <class Record>
Record recordOfRound(std::int32_t n) {
  Record record;
  int place = 0;
  for (const auto& member : Record::shape().members) {
    switch (*member.primitiveType) {
      case nrbf::PrimitiveType::Boolean:
        member.set(record, nrbf::Primitive{((n >> (place % 31)) & 1) != 0});
        break;
      case nrbf::PrimitiveType::Byte:
        member.set(record, nrbf::Primitive{static_cast<std::uint8_t>(n + place)});
        break;
      case nrbf::PrimitiveType::UInt16:
        member.set(record, nrbf::Primitive{static_cast<std::uint16_t>(n + place)});
        break;
      default:  // the wallet's two Int32 members
        member.set(record, nrbf::Primitive{place == 0 ? n : -n});
        break;
    }
    ++place;
  }
  return record;
}

std::vector<std::uint8_t> streamOfRound(int kayitID, std::int32_t n) {
  switch (kayitID) {
    case 1:
      return writeRecord(recordOfRound<KaynakKYon>(n)).value();
    case 2:
      return writeRecord(recordOfRound<KategoriBSayisiKYon>(n)).value();
    case 3:
      return writeRecord(recordOfRound<ArayuzAyarlariKYon>(n)).value();
    case 4:
      return writeRecord(recordOfRound<KategoriStatuKYon>(n)).value();
    case 5:
      return writeRecord(recordOfRound<SesKYon>(n)).value();
    default:
      return writeRecord(recordOfRound<AyarNesneleriKYon>(n)).value();
  }
}

/// Puts round n into the controllers, where the game's own changes would put their values.
void setRound(Launch& launch, std::int32_t n) {
  Component* const owners[] = {&launch.kaynaklar,   &launch.kategoriler, &launch.ayarlar,
                               &launch.kategoriler, &launch.ayarlar,     &launch.ayarlar};
  for (std::uint8_t id = 1; id <= 6; ++id) {
    const Status copied = saveRecords().find(id)->decode(streamOfRound(id, n), *owners[id - 1]);
    ASSERT_TRUE(copied) << copied.error().message;
  }
}

/// The round that each file holds, save ids 1 to 6.
using Rounds = std::array<std::int32_t, 6>;

/// The rounds after the first `writes` writes of a child that starts at round `first`: it writes save
/// ids 1 to 6 in turn, round after round.
Rounds afterWrites(const Rounds& before, std::int32_t first, int writes) {
  Rounds rounds = before;
  for (int w = 0; w < writes; ++w) rounds[static_cast<std::size_t>(w % 6)] = first + w / 6;
  return rounds;
}

bool folderHolds(const std::string& folder, const Rounds& rounds) {
  for (int id = 1; id <= 6; ++id) {
    const auto bytes = files::readAll(testing::savePath(folder, id));
    if (!bytes || bytes.value() != streamOfRound(id, rounds[static_cast<std::size_t>(id - 1)])) return false;
  }
  return true;
}

/// How many of the child's writes the folder shows finished, or -1 when it matches no whole number of
/// them: a torn or missing file, a file of another round, or writes out of their order.
int finishedWrites(const std::string& folder, const Rounds& before, std::int32_t first) {
  for (int id = 1; id <= 6; ++id) {
    const auto bytes = files::readAll(testing::savePath(folder, id));
    EXPECT_TRUE(bytes) << bytes.error().message;
  }
  const std::int32_t wallet = testing::readBack<KaynakKYon>(testing::savePath(folder, 1)).altinSRC;
  // The most that fit: a record of few flags may look the same after a write as before it.
  for (int writes = 6 * (wallet - first + 1); writes >= 0; --writes)
    if (folderHolds(folder, afterWrites(before, first, writes))) return writes;
  return -1;
}

/// Writes round after round from `first` on, save ids 1 to 6 each, and tells the parent after each
/// write.
[[noreturn]] void saveForever(Launch& launch, std::int32_t first, int toParent) {
  for (std::int32_t n = first; n < first + 100000; ++n) {
    setRound(launch, n);
    for (std::uint8_t id = 1; id <= 6; ++id) {
      launch.kayit.VeriYaz(id);
      const char done = 1;
      if (::write(toParent, &done, 1) != 1) ::_exit(0);  // the parent is gone
    }
  }
  ::_exit(0);
}

using SaveCrash = testing::SaveManagerTest;

TEST_F(SaveCrash, AKillWhileSavingLeavesEveryFileWholeAsTheOldOrTheNewRecord) {
  Launch launch(folder.path());
  setRound(launch, 0);
  launch.writeAll();
  Rounds rounds{};
  std::mt19937 random(20240611);
  int betweenWritesOfARound = 0;
  for (int kill = 0; kill < kKills; ++kill) {
    SCOPED_TRACE("kill " + std::to_string(kill));
    const std::int32_t first = rounds[0] + 1;
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(pipeEnds[0]);
      saveForever(launch, first, pipeEnds[1]);
    }
    ::close(pipeEnds[1]);
    // A random moment: after 0 to 8 finished writes, then a spin of random length, up to about one
    // flushed write, which may end before, inside or after the next write's steps.
    const int writesToWait = std::uniform_int_distribution<int>(0, 8)(random);
    char done = 0;
    for (int w = 0; w < writesToWait; ++w) ASSERT_EQ(::read(pipeEnds[0], &done, 1), 1);
    const int spin = std::uniform_int_distribution<int>(0, 1'000'000)(random);
    for (int i = 0; i < spin; ++i) spinSink = i;
    ASSERT_EQ(::kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ::close(pipeEnds[0]);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child ended by itself";

    const int writes = finishedWrites(folder.path(), rounds, first);
    ASSERT_GE(writes, 0) << "the files are not those of any whole number of writes";
    EXPECT_GE(writes, writesToWait) << "a finished write was lost";
    rounds = afterWrites(rounds, first, writes);
    betweenWritesOfARound += writes % 6 != 0 ? 1 : 0;
  }
  // Most kills land between two of the six writes of a round; a run in which none did tested little.
  EXPECT_GT(betweenWritesOfARound, 0);
  ::testing::Test::RecordProperty("kills_between_writes_of_a_round", betweenWritesOfARound);

  // The next launch finds every record whole: nothing to keep aside, the newest wallet shown.
  Launch next(folder.path());
  EXPECT_EQ(next.saveProblems(), std::vector<std::string>{});
  EXPECT_EQ(next.kaynaklar.AltinPROP(), rounds[0]);
}

}  // namespace
}  // namespace ys::game
