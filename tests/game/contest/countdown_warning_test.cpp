#include "game/contest/countdown_warning.h"

#include <gtest/gtest.h>

namespace ys::game {
namespace {

// The warning follows the number the player reads: it comes on as "10" shows (10.5 s left rounds up
// to 11), and a tick marks each new number down to the 0 the countdown ends on, never one below.
TEST(CountdownWarning, ComesOnAtTheShownTenAndTicksAtEachNewNumber) {
  struct Case {
    float before, after;
    bool warns, ticks;
  };
  for (const Case& c : {Case{10.6f, 10.51f, false, false},  // "11" both
                        Case{10.51f, 10.49f, true, true},   // "11" -> "10"
                        Case{10.3f, 10.2f, true, false},    // "10" both
                        Case{5.51f, 5.49f, true, true},     // "6" -> "5"
                        Case{0.51f, 0.49f, true, true},     // "1" -> "0"
                        Case{0.01f, -0.006f, true, false},  // the last step, still "0"
                        Case{-0.49f, -0.51f, true, false},  // "-1" is never ticked
                        Case{12.0f, 9.0f, true, true}}) {   // a long frame still ticks once
    EXPECT_EQ(countdownWarns(c.after), c.warns) << c.before << " -> " << c.after;
    EXPECT_EQ(countdownTicks(c.before, c.after), c.ticks) << c.before << " -> " << c.after;
  }
}

}  // namespace
}  // namespace ys::game
