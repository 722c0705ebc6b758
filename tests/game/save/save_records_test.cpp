// The six save records against the stored save files: read to their values, written again byte for
// byte (but for the library name), round trips at the ends of each type, and every record refusing
// the streams of the others.
#include <gtest/gtest.h>

#include <limits>
#include <tuple>

#include "game/save/record_shape.h"
#include "game/save/save_records.h"
#include "tests/game/save/library_swap.h"
#include "tests/support/nrbf_vectors.h"

namespace ys::game {
namespace {

using test::withLibraryName;
using ys::test::nrbfVector;

template <class Record>
Record readOk(const std::vector<std::uint8_t>& bytes) {
  auto record = readRecord<Record>(bytes);
  if (!record) ADD_FAILURE() << record.error().message;
  return record ? record.value() : Record{};
}

template <class Record>
std::vector<std::uint8_t> writeOk(const Record& record) {
  auto bytes = writeRecord(record);
  if (!bytes) ADD_FAILURE() << bytes.error().message;
  return bytes ? bytes.value() : std::vector<std::uint8_t>{};
}

// Reads the stored file, checks its values with `check`, and writes it back to the stored bytes.
template <class Record, class Check>
void readAndWriteBack(const char* vector, Check check) {
  SCOPED_TRACE(vector);
  const auto stored = nrbfVector(vector);
  const Record record = readOk<Record>(stored);
  check(record);
  EXPECT_EQ(writeOk(record), withLibraryName(stored, kRecordLibraryName));
}

TEST(SaveVectors, ReadToTheirValuesAndWriteBackByteForByte) {
  readAndWriteBack<KaynakKYon>("wallet", [](const KaynakKYon& r) {
    EXPECT_EQ(r.altinSRC, 1234567);
    EXPECT_EQ(r.elmasSRC, -25);
  });
  readAndWriteBack<KategoriBSayisiKYon>("counters", [](const KategoriBSayisiKYon& r) {
    EXPECT_EQ(std::tie(r.karistiripBaslatma, r.genelKulturBaslatma, r.populerKulturBaslatma, r.bilimBaslatma,
                       r.sanatBaslatma),
              std::make_tuple(0, 65535, 7, 300, 1));
  });
  readAndWriteBack<ArayuzAyarlariKYon>("looks", [](const ArayuzAyarlariKYon& r) {
    EXPECT_EQ(std::tie(r.arkaPlanIDKY, r.secenekBTNStilIDKY, r.secenekMTNRenkIDKY, r.soruMTNRenkIDKY,
                       r.sayacLineIDKY),
              std::make_tuple(2, 1, 9, 1, 200));
  });
  readAndWriteBack<KategoriStatuKYon>("unlocks", [](const KategoriStatuKYon& r) {
    EXPECT_EQ(std::tie(r.kategoriPopulerKulturAK, r.kategoriBilimAK, r.kategoriSanatAK),
              std::make_tuple(true, false, true));
  });
  readAndWriteBack<SesKYon>("sound", [](const SesKYon& r) {
    EXPECT_FALSE(r.sesAK);
    EXPECT_TRUE(r.muzikAK);
  });
  readAndWriteBack<AyarNesneleriKYon>("items", [](const AyarNesneleriKYon& r) {
    const auto& shape = AyarNesneleriKYon::shape();
    for (const auto& member : shape.members) {
      const bool owned = std::get<bool>(std::get<nrbf::Primitive>(member.get(r)));
      const std::string name = member.name;
      const bool expected = name == "nesne101KY" || name == "nesne103KY" || name == "nesne201KY" ||
                            name == "nesne309KY" || name == "nesne401KY" || name == "nesne407KY" ||
                            name == "nesne501KY";
      EXPECT_EQ(owned, expected) << name;
    }
  });
}

template <class Record>
Record roundTrip(const Record& record) {
  return readOk<Record>(writeOk(record));
}

TEST(SaveRecords, RoundTripAtTheEndsOfEachRange) {
  using I32 = std::numeric_limits<std::int32_t>;
  for (const auto& [gold, diamonds] :
       {std::pair{0, 0}, std::pair{I32::min(), I32::max()}, std::pair{I32::max(), -1}}) {
    const KaynakKYon back = roundTrip(KaynakKYon{gold, diamonds});
    EXPECT_EQ(back.altinSRC, gold);
    EXPECT_EQ(back.elmasSRC, diamonds);
  }
  const KategoriBSayisiKYon counters = roundTrip(KategoriBSayisiKYon{0, 65535, 1, 65534, 0});
  EXPECT_EQ(std::tie(counters.karistiripBaslatma, counters.genelKulturBaslatma,
                     counters.populerKulturBaslatma, counters.bilimBaslatma, counters.sanatBaslatma),
            std::make_tuple(0, 65535, 1, 65534, 0));
  const ArayuzAyarlariKYon looks = roundTrip(ArayuzAyarlariKYon{0, 255, 1, 254, 200});
  EXPECT_EQ(std::tie(looks.arkaPlanIDKY, looks.secenekBTNStilIDKY, looks.secenekMTNRenkIDKY,
                     looks.soruMTNRenkIDKY, looks.sayacLineIDKY),
            std::make_tuple(0, 255, 1, 254, 200));
  const SesKYon sound = roundTrip(SesKYon{true, false});
  EXPECT_TRUE(sound.sesAK);
  EXPECT_FALSE(sound.muzikAK);
}

TEST(SaveRecords, EveryOwnedItemFlagKeepsItsOwnPlace) {
  // One flag at a time, so that two members swapped in the table cannot pass unseen.
  const auto& members = AyarNesneleriKYon::shape().members;
  ASSERT_EQ(members.size(), 33u);
  for (std::size_t i = 0; i < members.size(); ++i) {
    AyarNesneleriKYon items;
    members[i].set(items, nrbf::Primitive{true});
    const auto bytes = writeOk(items);
    const auto stream = nrbf::read(bytes);
    ASSERT_TRUE(stream);
    for (std::size_t j = 0; j < members.size(); ++j) {
      EXPECT_EQ(std::get<nrbf::Primitive>(stream.value().root().values[j]), nrbf::Primitive{i == j})
          << i << " " << j;
    }
    EXPECT_EQ(members[i].get(roundTrip(items)), members[i].get(items));
  }
}

TEST(SaveRecords, FreshRecordsAreZeroAndWriteAsSuch) {
  const KaynakKYon wallet;
  EXPECT_EQ(wallet.altinSRC, 0);
  const auto stream = nrbf::read(writeOk(AyarNesneleriKYon{}));
  ASSERT_TRUE(stream);
  for (const auto& value : stream.value().root().values)
    EXPECT_EQ(std::get<nrbf::Primitive>(value), nrbf::Primitive{false});
}

// Each record must refuse the streams of the other five: a file copied over another is not loaded.
template <class Record>
void refusesAllBut(std::size_t own, const std::vector<std::vector<std::uint8_t>>& streams) {
  for (std::size_t i = 0; i < streams.size(); ++i) {
    const auto record = readRecord<Record>(streams[i]);
    EXPECT_EQ(record.ok(), i == own) << Record::shape().className << " reading stream " << i;
  }
}

TEST(SaveRecords, EachRefusesTheStreamsOfTheOthers) {
  std::vector<std::vector<std::uint8_t>> streams;
  for (const char* name : {"wallet", "counters", "looks", "unlocks", "sound", "items"})
    streams.push_back(nrbfVector(name));
  refusesAllBut<KaynakKYon>(0, streams);
  refusesAllBut<KategoriBSayisiKYon>(1, streams);
  refusesAllBut<ArayuzAyarlariKYon>(2, streams);
  refusesAllBut<KategoriStatuKYon>(3, streams);
  refusesAllBut<SesKYon>(4, streams);
  refusesAllBut<AyarNesneleriKYon>(5, streams);
}

TEST(SaveRecords, RefusalsSayWhatIsWrong) {
  struct Case {
    const char* vector;
    const char* fragment;
  };
  for (const Case& c : {
           Case{"wrongclass", "at byte 93 (0x5d): the stream holds a SesKYon, not a KaynakKYon"},
           Case{"wrongtypes", "member 'altinSRC' of KaynakKYon is UInt16, not Int32"},
           Case{"truncated", "the stream ends inside an Int32"},
           Case{"session", "the stream holds a GCRWParametre, not a KaynakKYon"},
       }) {
    const auto record = readRecord<KaynakKYon>(nrbfVector(c.vector));
    ASSERT_FALSE(record) << c.vector;
    EXPECT_NE(record.error().message.find(c.fragment), std::string::npos) << record.error().message;
  }
}

TEST(SaveRecords, AMemberOfAnotherNameOrCountIsRefused) {
  nrbf::SimpleObject renamed{
      "SesKYon", "L", {{"sesAK", nrbf::Primitive{true}}, {"muzik", nrbf::Primitive{true}}}};
  const auto renamedRead = readRecord<SesKYon>(nrbf::write(renamed).value());
  ASSERT_FALSE(renamedRead);
  EXPECT_NE(renamedRead.error().message.find("member 2 of SesKYon is 'muzik', not 'muzikAK'"),
            std::string::npos)
      << renamedRead.error().message;

  nrbf::SimpleObject shorter{"SesKYon", "L", {{"sesAK", nrbf::Primitive{true}}}};
  const auto shorterRead = readRecord<SesKYon>(nrbf::write(shorter).value());
  ASSERT_FALSE(shorterRead);
  EXPECT_NE(shorterRead.error().message.find("SesKYon has 1 members in the stream, not 2"), std::string::npos)
      << shorterRead.error().message;
}

}  // namespace
}  // namespace ys::game
