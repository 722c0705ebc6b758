// Folder and file checks, folder creation and reading a whole file.
#include <gtest/gtest.h>

#include "platform/files/files.h"
#include "tests/support/temp_folder.h"

namespace ys::files {
namespace {

using test::TempFolder;

TEST(Exists, TellsFilesFromFoldersFromNothing) {
  const TempFolder folder;
  folder.put("file", "x");
  EXPECT_TRUE(fileExists(folder.path("file")));
  EXPECT_FALSE(folderExists(folder.path("file")));
  EXPECT_TRUE(folderExists(folder.path()));
  EXPECT_FALSE(fileExists(folder.path()));
  EXPECT_FALSE(fileExists(folder.path("missing")));
  EXPECT_FALSE(folderExists(folder.path("missing")));
}

TEST(CreateFolder, MakesMissingParentsAndAcceptsAnExistingFolder) {
  const TempFolder folder;
  const std::string nested = folder.path("7KRBRes/SRNow");
  ASSERT_TRUE(createFolder(nested));
  EXPECT_TRUE(folderExists(nested));
  EXPECT_TRUE(createFolder(nested));
}

TEST(CreateFolder, FailsWhereAFileStandsInTheWay) {
  const TempFolder folder;
  folder.put("taken", "x");
  for (const std::string& path : {folder.path("taken"), folder.path("taken/below")}) {
    const Status status = createFolder(path);
    ASSERT_FALSE(status) << path;
    EXPECT_NE(status.error().message.find(path), std::string::npos) << status.error().message;
  }
}

TEST(ReadAll, ReturnsEveryByteIncludingZeros) {
  const TempFolder folder;
  std::string content(40000, '\0');
  for (std::size_t i = 0; i < content.size(); ++i) content[i] = static_cast<char>(i * 7);
  folder.put("data", content);
  const auto bytes = readAll(folder.path("data"));
  ASSERT_TRUE(bytes) << bytes.error().message;
  EXPECT_EQ(std::string(bytes.value().begin(), bytes.value().end()), content);
}

TEST(ReadAll, RefusesWhatCannotBeReadWhole) {
  const TempFolder folder;
  folder.put("big", std::string(101, 'x'));
  struct Case {
    std::string path;
    const char* fragment;
  };
  for (const Case& c :
       {Case{folder.path("missing"), "No such file"}, Case{folder.path(), "not a regular file"},
        Case{folder.path("big"), "longer than 100 bytes"}}) {
    const auto bytes = readAll(c.path, 100);
    ASSERT_FALSE(bytes) << c.path;
    EXPECT_NE(bytes.error().message.find(c.path), std::string::npos) << bytes.error().message;
    EXPECT_NE(bytes.error().message.find(c.fragment), std::string::npos) << bytes.error().message;
  }
  EXPECT_TRUE(readAll(folder.path("big"), 101));
}

}  // namespace
}  // namespace ys::files
