// The log in memory: every line while a script may read it back, a bounded tail otherwise.
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/log.h"

namespace ys {
namespace {

TEST(Log, KeepsEveryLineOrABoundedTailThatEndsWithTheNewest) {
  for (const std::size_t tail : {std::size_t{0}, std::size_t{3}, std::size_t{100}}) {
    SCOPED_TRACE("tail " + std::to_string(tail));
    Log log;
    log.setEcho(false);
    log.keepOnlyTail(tail);
    for (int i = 1; i <= 1000; ++i) {
      log.write("satır " + std::to_string(i));
      if (tail > 0) {
        ASSERT_LE(log.lines().size(), 2 * tail);
      }
    }
    const auto& lines = log.lines();
    ASSERT_GE(lines.size(), tail == 0 ? 1000u : tail);
    EXPECT_EQ(lines.back(), "satır 1000");
    EXPECT_EQ(lines[lines.size() - 2], "satır 999") << "in order, none missing at the end";
    if (tail == 0) {
      EXPECT_EQ(lines.front(), "satır 1");
    }
  }
}

}  // namespace
}  // namespace ys
