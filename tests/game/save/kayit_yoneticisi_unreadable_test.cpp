// A good save file that the system will not hand over for a moment is no damaged file: it stays where
// it is, untouched through the whole run, its record plays with the first-launch values, and the next
// launch reads it. A call that is only interrupted is tried again and the file loads.

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

#include "tests/game/save/save_launch.h"

namespace ys::game {
namespace {

namespace fs = std::filesystem;
using testing::FreshDataFolder;
using testing::Launch;
using testing::SavedGame;

/// The real read calls, except that `call` fails with `code` on the file at `target`: on every try,
/// or only on the first.
struct FailingReads {
  std::string target;
  std::string call;
  int code;
  bool onlyOnce;
  int targetFd = -1;
  bool failedOnce = false;

  bool fails(const std::string& name) {
    if (name != call || (onlyOnce && failedOnce)) return false;
    failedOnce = true;
    errno = code;
    return true;
  }

  files::ReadCalls calls() {
    const files::ReadCalls& real = files::readCalls();
    return files::ReadCalls{
        [this, &real](const char* path, int flags) {
          if (path != target) return real.open(path, flags);
          if (fails("open")) return -1;
          return targetFd = real.open(path, flags);
        },
        [this, &real](int fd, struct stat* info) {
          return fd == targetFd && fails("fstat") ? -1 : real.fstat(fd, info);
        },
        [this, &real](int fd, void* data, std::size_t size) -> ssize_t {
          return fd == targetFd && fails("read") ? -1 : real.read(fd, data, size);
        },
        [this, &real](int fd) {
          if (fd == targetFd) targetFd = -1;  // the number goes to the next file opened
          return real.close(fd);
        },
    };
  }
};

struct Failure {
  const char* call;
  int code;
  bool onlyOnce;
  bool loads;  // retried until it got the file
};

const Failure kFailures[] = {
    {"open", EINTR, true, true},    {"open", EAGAIN, true, true},   {"read", EINTR, true, true},
    {"open", EINTR, false, false},  {"open", EAGAIN, false, false}, {"open", EMFILE, false, false},
    {"open", ENFILE, false, false}, {"open", ENOMEM, false, false}, {"open", EACCES, false, false},
    {"open", EIO, true, false},     {"fstat", EIO, true, false},    {"read", EIO, true, false},
    {"read", ENOMEM, true, false},  {"read", EAGAIN, false, false},
};

TEST(SaveUnreadableNow, TheFileStaysUntouchedForTheRunAndLoadsAtTheNextLaunch) {
  const SavedGame played = testing::playedGame();
  for (const Failure& failure : kFailures) {
    // The wallet, and the looks, which every start writes back.
    for (int id : {1, 3}) {
      SCOPED_TRACE(std::string(failure.call) + " fails with " + std::strerror(failure.code) +
                   (failure.onlyOnce ? " once" : " always") + ", save id " + std::to_string(id));
      FreshDataFolder data;
      played.store(data.path());
      const std::string path = testing::savePath(data.path(), id);
      const auto before = testing::contentsOf(data.path());
      const std::string name = testing::fileNameOf(id) + 1;

      FailingReads reads{path, failure.call, failure.code, failure.onlyOnce};
      const files::ReadCalls calls = reads.calls();
      {
        Launch launch(data.path(), calls);
        launch.writeAll();
        const auto problems = launch.saveProblems();
        if (failure.loads) {
          EXPECT_EQ(problems, std::vector<std::string>{});
          EXPECT_EQ(files::readAll(path).value(), played.stream(id));
          continue;
        }
        ASSERT_EQ(problems.size(), 2u);
        EXPECT_EQ(problems[0].rfind("save file '" + path +
                                        "' cannot be read now, left in place, "
                                        "first-launch values used: cannot ",
                                    0),
                  0u)
            << problems[0];
        EXPECT_EQ(problems[1].rfind("save id " + std::to_string(id) + " not written in this run: ", 0), 0u)
            << problems[1] << " (once, though written again and again)";
        if (id == 1) {
          EXPECT_EQ(launch.kaynaklar.kategoriAltinMetni->text, "0") << "first-launch values";
        }

        const auto after = testing::contentsOf(data.path());
        EXPECT_EQ(after.at(name).bytes, before.at(name).bytes) << "not overwritten in this run";
        EXPECT_EQ(after.at(name).inode, before.at(name).inode) << "not replaced in this run";
        EXPECT_FALSE(fs::exists(path + ".bozuk-1")) << "not kept aside";
        for (int other = 1; other <= 6; ++other) {
          if (other == id) continue;
          EXPECT_EQ(files::readAll(testing::savePath(data.path(), other)).value(), played.stream(other))
              << "save id " << other << " loaded and written as usual";
        }
      }
      Launch next(data.path());
      EXPECT_EQ(next.saveProblems(), std::vector<std::string>{});
      next.writeAll();
      for (int any = 1; any <= 6; ++any)
        EXPECT_EQ(files::readAll(testing::savePath(data.path(), any)).value(), played.stream(any))
            << "save id " << any << " as played";
    }
  }
}

}  // namespace
}  // namespace ys::game
