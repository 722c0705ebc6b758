// Records in their files: the path is the data folder and the file name, a write over a longer file
// leaves only the new stream, and a file of another record or a broken one is refused by name.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "game/save/save_file.h"
#include "game/save/save_records.h"
#include "tests/support/temp_folder.h"

namespace ys::game {
namespace {

class SaveFileTest : public testing::Test {
 protected:
  std::uintmax_t sizeOf(const std::string& path) const { return std::filesystem::file_size(path); }

  const ys::test::TempFolder temp;
  const std::string dataFolder = temp.path();
};

TEST_F(SaveFileTest, TheFileLiesDirectlyInTheDataFolder) {
  EXPECT_EQ(recordFilePath("/data", KaynakKYon::fileName), "/data/G7O05T51.zeq");
  ASSERT_TRUE(writeRecordFile(recordFilePath(dataFolder, SesKYon::fileName), SesKYon{true, true}));
  EXPECT_TRUE(std::filesystem::is_regular_file(dataFolder + "/YMD2C7SI.zeq"));
}

TEST_F(SaveFileTest, AWriteOverALongerFileLeavesOnlyTheNewStream) {
  const std::string path = recordFilePath(dataFolder, AyarNesneleriKYon::fileName);
  ASSERT_TRUE(writeRecordFile(path, AyarNesneleriKYon{}));
  const auto longer = sizeOf(path);
  const std::string walletPath = recordFilePath(dataFolder, KaynakKYon::fileName);
  std::filesystem::copy_file(path, walletPath);  // a longer file where the wallet goes
  ASSERT_TRUE(writeRecordFile(walletPath, KaynakKYon{-7, 9}));
  EXPECT_LT(sizeOf(walletPath), longer);
  EXPECT_EQ(sizeOf(walletPath), writeRecord(KaynakKYon{-7, 9}).value().size());
  const auto back = readRecordFile<KaynakKYon>(walletPath);
  ASSERT_TRUE(back) << back.error().message;
  EXPECT_EQ(back.value().altinSRC, -7);
  EXPECT_EQ(back.value().elmasSRC, 9);
}

TEST_F(SaveFileTest, AFileOfAnotherRecordIsRefusedNamingTheFile) {
  const std::string path = recordFilePath(dataFolder, KaynakKYon::fileName);
  ASSERT_TRUE(writeRecordFile(path, SesKYon{true, false}));
  const auto wallet = readRecordFile<KaynakKYon>(path);
  ASSERT_FALSE(wallet);
  EXPECT_EQ(wallet.error().message.rfind(path + ": ", 0), 0u) << wallet.error().message;
  EXPECT_NE(wallet.error().message.find("the stream holds a SesKYon, not a KaynakKYon"), std::string::npos);
}

TEST_F(SaveFileTest, MissingAndBrokenFilesAreErrorsNotRecords) {
  const std::string path = recordFilePath(dataFolder, KategoriStatuKYon::fileName);
  const auto missing = readRecordFile<KategoriStatuKYon>(path);
  ASSERT_FALSE(missing);
  EXPECT_NE(missing.error().message.find(path), std::string::npos);

  std::ofstream(path, std::ios::binary) << "not a stream";
  const auto broken = readRecordFile<KategoriStatuKYon>(path);
  ASSERT_FALSE(broken);
  EXPECT_NE(broken.error().message.find("does not open with a header"), std::string::npos)
      << broken.error().message;
}

TEST_F(SaveFileTest, AFailedWriteReportsTheFileAndKeepsTheOldOne) {
  const std::string path = recordFilePath(dataFolder, KaynakKYon::fileName);
  ASSERT_TRUE(writeRecordFile(path, KaynakKYon{5, 5}));
  // A data folder that is a file: creating the temporary file fails, even for root.
  const auto status = writeRecordFile(path + "/inside", KaynakKYon{6, 6});
  ASSERT_FALSE(status);
  EXPECT_NE(status.error().message.find(path + "/inside"), std::string::npos) << status.error().message;
  EXPECT_EQ(readRecordFile<KaynakKYon>(path).value().altinSRC, 5);
}

}  // namespace
}  // namespace ys::game
