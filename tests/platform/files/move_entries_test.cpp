// Moving the game's entries between folders, all or nothing.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/files/move_entries.h"
#include "tests/support/temp_folder.h"

namespace ys::files {
namespace {

using test::TempFolder;

TEST(MoveEntries, MovesFilesAndFoldersThatAreThereAndSkipsTheOthers) {
  const TempFolder from, to;
  from.put("a.zeq", "a");
  std::filesystem::create_directory(from.path("Alt"));
  from.put("Alt/ic.txt", "i");
  from.put("yabanci.txt", "y");
  ASSERT_TRUE(moveEntries(from.path(), to.path(), {"/a.zeq", "/Alt", "/yok.zeq"}));
  EXPECT_EQ(from.entries(), std::vector<std::string>{"yabanci.txt"});
  EXPECT_EQ(to.entries(), (std::vector<std::string>{"Alt", "a.zeq"}));
  EXPECT_EQ(to.content("Alt/ic.txt"), "i");
  EXPECT_TRUE(holdsAny(to.path(), {"/yok", "/Alt"}));
  EXPECT_FALSE(holdsAny(from.path(), {"/a.zeq", "/Alt"}));
}

TEST(MoveEntries, OneThatCannotMoveBringsTheOthersBackAndIsNamed) {
  const TempFolder from, to;
  from.put("a.zeq", "eski a");
  from.put("b.zeq", "eski b");
  to.put("b.zeq", "yeni b");  // never overwritten
  const Status status = moveEntries(from.path(), to.path(), {"/a.zeq", "/b.zeq"});
  ASSERT_FALSE(status);
  EXPECT_NE(status.error().message.find(from.path("b.zeq")), std::string::npos) << status.error().message;
  EXPECT_EQ(from.content("a.zeq"), "eski a");
  EXPECT_EQ(from.content("b.zeq"), "eski b");
  EXPECT_EQ(to.entries(), std::vector<std::string>{"b.zeq"});
  EXPECT_EQ(to.content("b.zeq"), "yeni b");
}

TEST(MoveEntries, ARefusedMoveIsNamedWithTheSystemsOwnReason) {
  // A folder cannot go inside itself: the rename's reason, not that of a look at the destination.
  const TempFolder from;
  std::filesystem::create_directory(from.path("Alt"));
  const Status status = moveEntries(from.path(), from.path("Alt"), {"/Alt"});
  ASSERT_FALSE(status);
  EXPECT_NE(status.error().message.find(std::strerror(EINVAL)), std::string::npos) << status.error().message;
  EXPECT_TRUE(std::filesystem::is_directory(from.path("Alt")));
}

}  // namespace
}  // namespace ys::files
