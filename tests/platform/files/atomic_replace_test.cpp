// The atomic replace: the target holds the old content or the new, whole, whichever step fails.
#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/files/atomic_replace.h"
#include "tests/support/temp_folder.h"

namespace ys::files {
namespace {

using test::TempFolder;

std::vector<std::uint8_t> bytesOf(const std::string& text) {
  return {text.begin(), text.end()};
}

TEST(AtomicReplace, CreatesAMissingFileWithExactlyTheBytes) {
  const TempFolder folder;
  const auto bytes = bytesOf(std::string("yeni\0veri", 9));
  ASSERT_TRUE(replaceAtomically(folder.path() + "/G7O05T51.zeq", bytes));
  EXPECT_EQ(folder.content("G7O05T51.zeq"), std::string("yeni\0veri", 9));
  EXPECT_EQ(folder.entries(), std::vector<std::string>{"G7O05T51.zeq"});
}

TEST(AtomicReplace, ALongerOldFileLeavesOnlyTheNewBytes) {
  const TempFolder folder;
  folder.put("save", std::string(500, 'o'));
  ASSERT_TRUE(replaceAtomically(folder.path("save"), bytesOf("kisa")));
  EXPECT_EQ(folder.content("save"), "kisa");
  ASSERT_TRUE(replaceAtomically(folder.path("save"), {}));
  EXPECT_EQ(folder.content("save"), "");
  EXPECT_EQ(folder.entries(), std::vector<std::string>{"save"});
}

// The real calls, with one of them failing on its first use, and a record of what was called.
struct Recorder {
  std::vector<std::string> log;
  std::string failing;
  int failingErrno = EIO;

  bool fails(const std::string& call) {
    log.push_back(call);
    if (call != failing) return false;
    failing.clear();
    errno = failingErrno;
    return true;
  }

  SystemCalls calls() {
    const SystemCalls& real = systemCalls();
    return SystemCalls{
        [this, &real](const char* path, int flags, mode_t mode) {
          return fails((flags & O_DIRECTORY) ? "open folder" : "open") ? -1 : real.open(path, flags, mode);
        },
        [this, &real](int fd, const void* data, std::size_t size) -> ssize_t {
          return fails("write") ? -1 : real.write(fd, data, size);
        },
        [this, &real](int fd) { return fails("fsync") ? -1 : real.fsync(fd); },
        [this, &real](int fd) {
          const int result = real.close(fd);  // a failing close still closes, as the system's does
          return fails("close") ? -1 : result;
        },
        [this, &real](const char* from, const char* to) {
          return fails("rename") ? -1 : real.rename(from, to);
        },
        [this, &real](const char* path) { return fails("unlink") ? -1 : real.unlink(path); },
    };
  }
};

TEST(AtomicReplace, FlushesTheDataBeforeTheRenameAndTheFolderAfterIt) {
  const TempFolder folder;
  Recorder recorder;
  ASSERT_TRUE(replaceAtomically(folder.path("save"), bytesOf("veri"), recorder.calls()));
  const std::vector<std::string> expected = {"open",   "write",       "fsync", "close",
                                             "rename", "open folder", "fsync", "close"};
  EXPECT_EQ(recorder.log, expected);
}

class FailingStep : public testing::TestWithParam<const char*> {};

TEST_P(FailingStep, LeavesTheOldFileWholeAndNoTemporaryFile) {
  const TempFolder folder;
  folder.put("save", "eski icerik");
  Recorder recorder;
  recorder.failing = GetParam();
  const Status status = replaceAtomically(folder.path("save"), bytesOf("yeni"), recorder.calls());
  ASSERT_FALSE(status);
  EXPECT_NE(status.error().message.find(folder.path("save")), std::string::npos) << status.error().message;
  EXPECT_NE(status.error().message.find("Input/output error"), std::string::npos) << status.error().message;
  EXPECT_EQ(folder.content("save"), "eski icerik");
  EXPECT_EQ(folder.entries(), std::vector<std::string>{"save"});
}

INSTANTIATE_TEST_SUITE_P(AtomicReplace, FailingStep,
                         testing::Values("open", "write", "fsync", "close", "rename"),
                         [](const auto& testCase) { return std::string(testCase.param); });

TEST(AtomicReplace, AFolderThatCannotBeFlushedIsNoFailure) {
  const TempFolder folder;
  Recorder recorder;
  recorder.failing = "open folder";
  recorder.failingErrno = EACCES;
  ASSERT_TRUE(replaceAtomically(folder.path("save"), bytesOf("veri"), recorder.calls()));
  EXPECT_EQ(folder.content("save"), "veri");
}

TEST(AtomicReplace, ShortAndInterruptedWritesStillWriteEverything) {
  const TempFolder folder;
  SystemCalls calls = systemCalls();
  int call = 0;
  calls.write = [&call](int fd, const void* data, std::size_t size) -> ssize_t {
    if (++call % 2 == 0) {
      errno = EINTR;
      return -1;
    }
    return systemCalls().write(fd, data, std::min<std::size_t>(size, 3));
  };
  const std::string content = "bir iki uc dort bes alti yedi";
  ASSERT_TRUE(replaceAtomically(folder.path("save"), bytesOf(content), calls));
  EXPECT_EQ(folder.content("save"), content);
}

// Failures of the real file system that hold even for root, which file permissions do not stop.
TEST(AtomicReplace, RealFailuresLeaveNothingBehind) {
  const TempFolder folder;
  folder.put("file", "x");
  const Status underAFile = replaceAtomically(folder.path("file/save"), bytesOf("veri"));
  ASSERT_FALSE(underAFile);
  EXPECT_NE(underAFile.error().message.find("creating a temporary file"), std::string::npos);

  std::filesystem::create_directory(folder.path("taken"));
  std::filesystem::create_directory(folder.path("taken/inside"));
  const Status overAFolder = replaceAtomically(folder.path("taken"), bytesOf("veri"));
  ASSERT_FALSE(overAFolder);
  EXPECT_NE(overAFolder.error().message.find("renaming into place"), std::string::npos);
  EXPECT_EQ(folder.entries(), (std::vector<std::string>{"file", "taken"}));
  EXPECT_EQ(folder.content("file"), "x");
}

}  // namespace
}  // namespace ys::files

namespace ys::files {
namespace {

// A process id that belongs to no running process: a child's, once it has exited and been reaped.
pid_t deadProcessId() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  int status = 0;
  ::waitpid(child, &status, 0);
  return child;
}

TEST(StaleTemporaries, OnlyThoseOfAnEndedWriterGoAndNothingElse) {
  const test::TempFolder folder;
  const std::string dead = std::to_string(deadProcessId());
  const std::string alive = std::to_string(::getpid());
  folder.put("G7O05T51.zeq", "kayit");
  folder.put(".G7O05T51.zeq.tmp-" + dead + "-0", "yarim");
  folder.put(".G7O05T51.zeq.tmp-" + dead + "-7", "yarim");
  folder.put(".G7O05T51.zeq.tmp-" + alive + "-0", "yaziliyor");   // a writer that still runs
  folder.put(".U27PNN03.zeq.tmp-" + dead + "-0", "baska kayit");  // another save's, not asked for
  folder.put(".G7O05T51.zeq.tmp-x-0", "yabanci");                 // not of our making

  EXPECT_EQ(removeStaleTemporaries(folder.path("G7O05T51.zeq")).value(), 2u);
  EXPECT_EQ(folder.entries(),
            (std::vector<std::string>{".G7O05T51.zeq.tmp-" + alive + "-0", ".G7O05T51.zeq.tmp-x-0",
                                      ".U27PNN03.zeq.tmp-" + dead + "-0", "G7O05T51.zeq"}));
  EXPECT_EQ(folder.content("G7O05T51.zeq"), "kayit");
}

// Under emscripten every process is 42 and always runs: going by that, nothing would ever be swept.
TEST(StaleTemporaries, WhereNoWriterCanBeRunningEveryTemporaryOfThatFileGoes) {
  const test::TempFolder folder;
  folder.put("G7O05T51.zeq", "kayit");
  folder.put(".G7O05T51.zeq.tmp-42-0", "yarim");
  folder.put(".G7O05T51.zeq.tmp-42-3", "yarim");
  folder.put(".U27PNN03.zeq.tmp-42-0", "baska kayit");
  folder.put(".G7O05T51.zeq.tmp-x-0", "yabanci");

  EXPECT_EQ(removeStaleTemporaries(folder.path("G7O05T51.zeq"), [](long) { return false; }).value(), 2u);
  EXPECT_EQ(folder.entries(),
            (std::vector<std::string>{".G7O05T51.zeq.tmp-x-0", ".U27PNN03.zeq.tmp-42-0", "G7O05T51.zeq"}));
}

}  // namespace
}  // namespace ys::files
