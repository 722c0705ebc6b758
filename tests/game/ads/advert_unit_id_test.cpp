// The advert unit identifier joined from the session pieces and the game's two digit constants.

#include "game/ads/advert_unit_id.h"

#include <gtest/gtest.h>

#include <limits>

namespace ys::game {
namespace {

GCRWParametre pieces() {
  GCRWParametre s;
  s.sessionAParam = "aa";
  s.sessionBParam = "bb";
  s.sessionCParam = "cc";
  s.sessionDParam = "dd";
  s.sesIOParam = 12;
  s.sesIIOParam = 345;
  s.sesIIIOParam = 678;
  s.sesT = u'/';
  s.sesR = u'r';
  s.sesW = u'~';
  s.sesC = u'c';
  return s;
}

TEST(AdvertUnitId, JoinsElevenPiecesInOrderWithNothingBetween) {
  using I64 = std::numeric_limits<std::int64_t>;
  const struct {
    const char* name;
    void (*change)(GCRWParametre&);
    const char* joined;
  } cases[] = {
      {"every piece", [](GCRWParametre&) {},
       "aa/bb/cc/123456"
       "12~345"
       "789"},
      {"no sessionCParam: its sesT stays", [](GCRWParametre& s) { s.sessionCParam.reset(); },
       "aa/bb//123456"
       "12~345"
       "789"},
      {"no text at all", [](GCRWParametre& s) { s.sessionAParam = s.sessionBParam = s.sessionCParam = {}; },
       "///123456"
       "12~345"
       "789"},
      {"an empty text adds nothing either", [](GCRWParametre& s) { s.sessionBParam = ""; },
       "aa//cc/123456"
       "12~345"
       "789"},
      {"signed numbers, no grouping or padding",
       [](GCRWParametre& s) {
         s.sesIOParam = -7;
         s.sesIIOParam = 0;
       },
       "aa/bb/cc/123456"
       "-7~0"
       "789"},
      {"the extremes of the numbers",
       [](GCRWParametre& s) {
         s.sesIOParam = I64::min();
         s.sesIIOParam = I64::max();
       },
       "aa/bb/cc/123456"
       "-9223372036854775808~9223372036854775807"
       "789"},
      {"characters beyond ASCII in UTF-8",
       [](GCRWParametre& s) {
         s.sesT = u'ş';
         s.sesW = u'€';
       },
       "aaşbbşccş123456"
       "12€345"
       "789"},
  };
  for (const auto& c : cases) {
    GCRWParametre session = pieces();
    c.change(session);
    EXPECT_EQ(joinAdvertUnitId(session, "123456", "789"), c.joined) << c.name;
  }
}

}  // namespace
}  // namespace ys::game
