// The table of save records and the records of our own that carry a version: an older file reads with
// defaults for what it lacks, a file of a later release is left alone, and the save manager keeps
// such a record with the same rules as the six.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <vector>

#include "game/save/record_shape.h"
#include "game/save/save_record_table.h"
#include "tests/game/save/save_launch.h"

namespace ys::game {
namespace {

using testing::FreshDataFolder;
using testing::RealScene;
using testing::saveNamesIn;

// A record of our own as a later release may grow it: version 1 had the gold, version 2 added the
// diamonds.
struct ProbeKYon {
  std::int32_t altinKY = 0;
  std::int32_t elmasKY = 0;

  static constexpr std::uint8_t saveId = 9;
  static constexpr const char* fileName = "/PROBE001.zeq";
  static const RecordShape<ProbeKYon>& shape() {
    static const RecordShape<ProbeKYon> shape{
        "ProbeKYon", {member<&ProbeKYon::altinKY>("altinKY"), member<&ProbeKYon::elmasKY>("elmasKY", 2)}, 2};
    return shape;
  }
};

constexpr ProbeKYon kProbeDefaults{.altinKY = 0, .elmasKY = 5};

// The probe held by the wallet, as a subsystem of the game would register it.
const RecordBinding<ProbeKYon, SCKaynaklar> kProbeBinding{
    .firstLaunch = kProbeDefaults,
    .fill =
        [](ProbeKYon& record, const SCKaynaklar& kaynaklar) {
          record.altinKY = kaynaklar.AltinPROP();
          record.elmasKY = kaynaklar.ElmasPROP();
        },
    .copy =
        [](const ProbeKYon& record, SCKaynaklar& kaynaklar) {
          kaynaklar.AltinPROP(record.altinKY);
          kaynaklar.ElmasPROP(record.elmasKY);
        },
};

// A stream of class ProbeKYon with exactly these members, each an Int32 unless given as a byte.
struct StoredMember {
  const char* name;
  std::int32_t value;
  bool asByte = false;
};

std::vector<std::uint8_t> probeStream(const std::vector<StoredMember>& members) {
  nrbf::SimpleObject object{"ProbeKYon", kRecordLibraryName, {}};
  for (const StoredMember& m : members) {
    const nrbf::Primitive value =
        m.asByte ? nrbf::Primitive{static_cast<std::uint8_t>(m.value)} : nrbf::Primitive{m.value};
    object.members.push_back({m.name, value});
  }
  return nrbf::write(object).value();
}

TEST(VersionedRecord, AnOlderVersionReadsWithItsNewMembersAtTheirDefaults) {
  const auto read = readRecord<ProbeKYon>(probeStream({{"surum", 1}, {"altinKY", 40}}), kProbeDefaults);
  ASSERT_TRUE(read) << read.error().message;
  EXPECT_EQ(read.value().altinKY, 40);
  EXPECT_EQ(read.value().elmasKY, 5);
}

TEST(VersionedRecord, IsWrittenAtItsVersionAndReadsBack) {
  const auto bytes = writeRecord(ProbeKYon{.altinKY = -3, .elmasKY = 70});
  ASSERT_TRUE(bytes);
  EXPECT_EQ(bytes.value(), probeStream({{"surum", 2}, {"altinKY", -3}, {"elmasKY", 70}}));
  const auto read = readRecord<ProbeKYon>(bytes.value(), kProbeDefaults);
  ASSERT_TRUE(read);
  EXPECT_EQ(read.value().elmasKY, 70);
}

TEST(VersionedRecord, RefusesWhatNoVersionWrote) {
  struct Case {
    const char* what;
    std::vector<StoredMember> members;
    bool laterRelease;
  };
  const Case cases[] = {
      {"no version", {{"altinKY", 1}, {"elmasKY", 2}}, false},
      {"the version as a byte", {{"surum", 2, true}, {"altinKY", 1}, {"elmasKY", 2}}, false},
      {"version 0", {{"surum", 0}, {"altinKY", 1}}, false},
      {"version 1 lacking a member it had", {{"surum", 1}}, false},
      {"version 1 with a member of version 2", {{"surum", 1}, {"altinKY", 1}, {"elmasKY", 2}}, false},
      {"version 2 lacking its new member", {{"surum", 2}, {"altinKY", 1}}, false},
      {"members out of order", {{"surum", 2}, {"elmasKY", 2}, {"altinKY", 1}}, false},
      {"a later release's version", {{"surum", 3}, {"altinKY", 1}, {"elmasKY", 2}, {"yeniKY", 4}}, true},
  };
  for (const Case& c : cases) {
    const auto read = readRecord<ProbeKYon>(probeStream(c.members), kProbeDefaults);
    ASSERT_FALSE(read) << c.what;
    EXPECT_EQ(read.error().unreadableNow, c.laterRelease) << c.what << ": " << read.error().message;
  }
}

// More records for the table, alike but for their save id and file.
template <std::uint8_t id, const char* file>
struct TableProbeKYon {
  bool acikKY = false;

  static constexpr std::uint8_t saveId = id;
  static constexpr const char* fileName = file;
  static const RecordShape<TableProbeKYon>& shape() {
    static const RecordShape<TableProbeKYon> shape{
        "TableProbeKYon", {member<&TableProbeKYon::acikKY>("acikKY")}, 1};
    return shape;
  }
};
constexpr char kOtherFile[] = "/OTHER001.zeq";
using OtherKYon = TableProbeKYon<8, kOtherFile>;
using SameFileKYon = TableProbeKYon<10, kOtherFile>;

TEST(SaveRecordTable, RefusesATakenIdOrFileAndKeepsSaveIdOrder) {
  const auto bind = [](auto record) {
    using Record = decltype(record);
    return RecordBinding<Record, SCKaynaklar>{.fill = [](Record&, const SCKaynaklar&) {},
                                              .copy = [](const Record&, SCKaynaklar&) {}};
  };
  SaveRecordTable table;
  ASSERT_TRUE(table.add(kProbeBinding));
  ASSERT_TRUE(table.add(bind(OtherKYon{})));
  EXPECT_FALSE(table.add(kProbeBinding)) << "a save id taken";
  EXPECT_FALSE(table.add(bind(SameFileKYon{}))) << "a file taken";
  EXPECT_EQ(table.fileNames(), (std::vector<std::string>{"/OTHER001.zeq", "/PROBE001.zeq"}));
}

TEST(SaveRecordTable, TheGameKeepsTheSixFilesUnderTheirSaveIds) {
  // Records of later releases come after these, under ids of their own.
  const auto names = saveRecords().fileNames();
  ASSERT_GE(names.size(), 6u);
  for (std::uint8_t id = 1; id <= 6; ++id) {
    ASSERT_NE(saveRecords().find(id), nullptr) << int(id);
    EXPECT_EQ(saveRecords().find(id)->fileName, testing::fileNameOf(id));
    EXPECT_EQ(names[id - 1u], testing::fileNameOf(id));
  }
}

// ---- The save manager with a record of our own ----------------------------------------------------

class OwnRecord : public ::testing::Test {
 protected:
  OwnRecord() { EXPECT_TRUE(table.add(kProbeBinding)); }

  std::string path() const { return folder.path() + ProbeKYon::fileName; }
  void lay(const std::vector<std::uint8_t>& bytes) const {
    ASSERT_TRUE(files::replaceAtomically(path(), bytes));
  }
  std::optional<std::vector<std::uint8_t>> stored() const {
    auto bytes = files::readAll(path());
    return bytes ? std::optional(bytes.value()) : std::nullopt;
  }
  /// A launch that keeps the probe alone.
  struct ProbeLaunch {
    ProbeLaunch(const std::string& folder, const SaveRecordTable& table) : scene(folder) {
      scene.controller<SCKayitYoneticisi>().useRecords(table);
      scene.start();
    }
    RealScene scene;
    SCKayitYoneticisi& kayit = scene.controller<SCKayitYoneticisi>();
    SCKaynaklar& kaynaklar = scene.controller<SCKaynaklar>();
  };

  FreshDataFolder folder;
  SaveRecordTable table;
};

TEST_F(OwnRecord, AnOlderFileLoadsWithDefaultsAndIsWrittenBackAtTheNewVersion) {
  lay(probeStream({{"surum", 1}, {"altinKY", 40}}));
  // A write that died half way, by a process long gone, is swept away at start.
  const pid_t gone = ::fork();
  if (gone == 0) ::_exit(0);
  ::waitpid(gone, nullptr, 0);
  const std::string stale = ".PROBE001.zeq.tmp-" + std::to_string(gone) + "-0";
  ASSERT_TRUE(files::replaceAtomically(folder.path() + "/" + stale, std::vector<std::uint8_t>{1, 2}));

  ProbeLaunch launch(folder.path(), table);
  EXPECT_EQ(launch.kaynaklar.AltinPROP(), 40);
  EXPECT_EQ(launch.kaynaklar.ElmasPROP(), 5);
  EXPECT_EQ(saveNamesIn(folder.path()), std::vector<std::string>{"PROBE001.zeq"});

  launch.kaynaklar.ElmasPROP(6);
  launch.kayit.VeriYaz(ProbeKYon::saveId);
  EXPECT_EQ(stored(), probeStream({{"surum", 2}, {"altinKY", 40}, {"elmasKY", 6}}));
}

TEST_F(OwnRecord, ADamagedFileIsKeptAsideAndTheRecordStartsAfresh) {
  lay({0x00, 0x01, 0x02});
  ProbeLaunch launch(folder.path(), table);
  EXPECT_EQ(launch.kaynaklar.ElmasPROP(), 5);
  EXPECT_EQ(saveNamesIn(folder.path()), std::vector<std::string>{"PROBE001.zeq.bozuk-1"});
  launch.kayit.VeriYaz(ProbeKYon::saveId);
  EXPECT_EQ(stored(), probeStream({{"surum", 2}, {"altinKY", 0}, {"elmasKY", 5}}));
}

TEST_F(OwnRecord, ALaterReleasesFileIsLeftInPlaceAndNotOverwritten) {
  const auto later = probeStream({{"surum", 3}, {"altinKY", 1}, {"elmasKY", 2}, {"yeniKY", 4}});
  lay(later);
  ProbeLaunch launch(folder.path(), table);
  EXPECT_EQ(launch.kaynaklar.ElmasPROP(), 5);
  launch.kayit.VeriYaz(ProbeKYon::saveId);
  launch.kayit.VeriYaz(ProbeKYon::saveId);
  EXPECT_EQ(stored(), later);
  int heldBackLines = 0;
  for (const auto& line : launch.scene.engine.log().lines())
    heldBackLines += line.rfind("save id 9 not written in this run", 0) == 0;
  EXPECT_EQ(heldBackLines, 1);
}

}  // namespace
}  // namespace ys::game
