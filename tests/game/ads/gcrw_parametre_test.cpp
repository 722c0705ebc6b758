// The session record: the stored session file reads to its values (a null text, a text reached by
// reference), is written back byte for byte, and keeps its extremes through a round trip.
#include <gtest/gtest.h>

#include <limits>

#include "game/ads/gcrw_parametre.h"
#include "game/save/record_shape.h"
#include "tests/game/save/library_swap.h"
#include "tests/support/nrbf_vectors.h"

namespace ys::game {
namespace {

TEST(GCRWParametre, TheStoredSessionFileReadsAndWritesBack) {
  const auto stored = ys::test::nrbfVector("session");
  const auto record = readRecord<GCRWParametre>(stored);
  ASSERT_TRUE(record) << record.error().message;
  const GCRWParametre& r = record.value();
  EXPECT_EQ(r.sessionBParam, "bbb-İğ");
  EXPECT_EQ(r.sessionDParam, std::nullopt);
  EXPECT_EQ(r.sessionCParam, "bbb-İğ");
  EXPECT_EQ(r.sessionAParam, "ca-app-x");
  EXPECT_EQ(r.sesIOParam, -42);
  EXPECT_EQ(r.sesIIOParam, 9000000000);
  EXPECT_EQ(r.sesIIIOParam, 0);
  EXPECT_EQ(r.sesT, u'/');
  EXPECT_EQ(r.sesR, u'ş');
  EXPECT_EQ(r.sesW, u'~');
  EXPECT_EQ(r.sesC, u'€');

  const auto written = writeRecord(r);
  ASSERT_TRUE(written) << written.error().message;
  EXPECT_EQ(written.value(), test::withLibraryName(stored, kRecordLibraryName));
}

TEST(GCRWParametre, RoundTripsAbsentTextsAndExtremes) {
  using I64 = std::numeric_limits<std::int64_t>;
  GCRWParametre session;
  session.sessionAParam = "";
  session.sessionCParam = "ç";
  session.sesIOParam = I64::min();
  session.sesIIOParam = I64::max();
  session.sesIIIOParam = -1;
  session.sesT = u'\0';
  session.sesR = u'\uffff';
  session.sesW = u'\u0800';
  session.sesC = u'\u007f';
  const auto bytes = writeRecord(session);
  ASSERT_TRUE(bytes) << bytes.error().message;
  const auto back = readRecord<GCRWParametre>(bytes.value());
  ASSERT_TRUE(back) << back.error().message;
  const GCRWParametre& r = back.value();
  EXPECT_EQ(r.sessionBParam, std::nullopt);
  EXPECT_EQ(r.sessionDParam, std::nullopt);
  EXPECT_EQ(r.sessionCParam, "ç");
  EXPECT_EQ(r.sessionAParam, "");
  EXPECT_EQ(r.sesIOParam, I64::min());
  EXPECT_EQ(r.sesIIOParam, I64::max());
  EXPECT_EQ(r.sesIIIOParam, -1);
  EXPECT_EQ(r.sesT, u'\0');
  EXPECT_EQ(r.sesR, u'\uffff');
  EXPECT_EQ(r.sesW, u'\u0800');
  EXPECT_EQ(r.sesC, u'\u007f');
}

TEST(GCRWParametre, WhatCannotBeWrittenOrIsNoSessionIsRefused) {
  GCRWParametre surrogate;
  surrogate.sesW = u'\xdc00';
  const auto written = writeRecord(surrogate);
  ASSERT_FALSE(written);
  EXPECT_NE(written.error().message.find("member 'sesW' is a lone surrogate Char"), std::string::npos);

  const auto wallet = readRecord<GCRWParametre>(ys::test::nrbfVector("wallet"));
  ASSERT_FALSE(wallet);
  EXPECT_NE(wallet.error().message.find("the stream holds a KaynakKYon, not a GCRWParametre"),
            std::string::npos);
}

}  // namespace
}  // namespace ys::game
