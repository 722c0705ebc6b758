// The identifier that the adverts form from the session file: what the first request carries, the
// same at every start, and a session file that cannot be read, which must not leak what it holds.

#include <gtest/gtest.h>

#include <fstream>

#include "game/ads/gcrw_parametre.h"
#include "game/save/record_shape.h"
#include "platform/nrbf/writer.h"
#include "tests/game/ads/session_launch.h"
#include "tests/game/real_scene.h"

namespace ys::game {
namespace {

using testing::FreshDataFolder;
using testing::SessionLaunch;

const std::string kSessionFile = "/7KRBRes/SRNow/Session.zeqSes";
const std::string kSecret = "GIZLI-PARCA";

void writeFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

std::vector<std::uint8_t> bytesOf(const std::string& text) {
  return {text.begin(), text.end()};
}

TEST(SessionFile, ThePackagedSessionGivesTheFirstRequestTheIntendedIdentifier) {
  FreshDataFolder folder;
  const SessionLaunch launch(folder.path());
  ASSERT_EQ(launch.adverts.unitIds.size(), 1u) << "one request at the start";
  const std::string intended = testing::intendedAdvertUnitId();
  ASSERT_FALSE(intended.empty()) << "the build's pieces file holds no identifier";
  // Compared without printing: a failing test must not put the identifier into the CI log.
  EXPECT_TRUE(launch.adverts.unitIds[0] == std::optional<std::string>(intended))
      << "the first request's identifier differs from the intended one (neither is shown)";
}

TEST(SessionFile, TheSameSessionFileGivesTheSameIdentifierAtEveryStart) {
  FreshDataFolder folder;
  const SessionLaunch first(folder.path());
  const SessionLaunch second(folder.path());
  ASSERT_EQ(second.adverts.unitIds.size(), 1u);
  ASSERT_TRUE(second.adverts.unitIds[0].has_value());
  EXPECT_TRUE(second.adverts.unitIds[0] == first.adverts.unitIds[0])
      << "the second start's identifier differs from the first's (neither is shown)";
}

// A stream whose class name and texts hold the secret, as a tampered or foreign file may.
std::vector<std::uint8_t> foreignStream() {
  nrbf::SimpleObject object{
      kSecret, kRecordLibraryName, {{"sessionAParam", std::optional<std::string>(kSecret)}}};
  return nrbf::write(object).value();
}

std::vector<std::uint8_t> truncatedSession() {
  GCRWParametre session;
  session.sessionAParam = kSecret;
  auto bytes = writeRecord(session).value();
  bytes.resize(bytes.size() - 5);
  return bytes;
}

TEST(SessionFile, AnUnreadableSessionFileLogsOneLineWithoutItsContentAndRequestsCarryNoId) {
  const struct {
    const char* name;
    std::vector<std::uint8_t> bytes;
  } cases[] = {
      {"not a stream", bytesOf(kSecret + " is not MS-NRBF")},
      {"another class", foreignStream()},
      {"a session cut short", truncatedSession()},
      {"empty", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FreshDataFolder folder;
    { const SessionLaunch firstRun(folder.path()); }
    writeFile(folder.path() + kSessionFile, c.bytes);

    SessionLaunch launch(folder.path());
    EXPECT_EQ(launch.logLinesStartingWith("Oturum dosyası okunamadı: "),
              std::vector<std::string>{"Oturum dosyası okunamadı: " + folder.path() + kSessionFile});
    for (const auto& line : launch.engine.log().lines())
      EXPECT_EQ(line.find(kSecret), std::string::npos) << "a log line shows what the file holds (not shown)";
    ASSERT_EQ(launch.adverts.unitIds.size(), 1u);
    EXPECT_FALSE(launch.adverts.unitIds[0].has_value()) << "the request carries an id (not shown)";
    for (int i = 0; i < 1900; ++i) launch.engine.frame(1.0 / 60);
    ASSERT_EQ(launch.adverts.unitIds.size(), 2u) << "the check at 30 s asks again";
    EXPECT_FALSE(launch.adverts.unitIds[1].has_value()) << "the request carries an id (not shown)";
  }
}

}  // namespace
}  // namespace ys::game
