#include "driver_fixture.h"

namespace ys::script_test {
namespace {

using ::testing::HasSubstr;

TEST_F(DriverTest, AnEmptyScriptHolds) {
  EXPECT_EQ(run("").exit, 0);
  EXPECT_EQ(run("\n   \n# only a comment\n").exit, 0);
}

// Each bad line comes after a click that must not happen: the whole script is read first.
TEST_F(DriverTest, ABadLineExitsTwoBeforeAnythingRuns) {
  struct Case {
    const char* line;
    const char* why;
  };
  const Case cases[] = {
      {"fly 3", "unknown command 'fly'"},
      {"frames", "frames takes 1 or 2 arguments, not 0"},
      {"frames x", "the frame count must be a whole number from 0 to 10000000, not 'x'"},
      {"frames 1.5", "the frame count must be a whole number"},
      {"frames 10 -1", "the frame time must be a number of seconds, 0 or more, not '-1'"},
      {"frames 10 #comment", "the frame time must be a number of seconds"},
      {"wait soon", "the wait must be a number of seconds"},
      {"wait 0x10", "the wait must be a number of seconds"},
      {"wait nan", "the wait must be a number of seconds"},
      {"wait inf", "the wait must be a number of seconds"},
      {"wait -1", "the wait must be a number of seconds, 0 or more, not '-1'"},
      {"wait 1e400", "the wait must be a number of seconds"},
      {"wait 100000000", "the wait is too long"},
      {"wait 166667", "the wait is too long"},
      {"wait 1e300", "the wait is too long"},
      {"wait 1e19", "the wait is too long"},
      {"wait 1.8446744073709552e17", "the wait is too long"},
      {"tap 10", "tap takes 2 arguments, not 1"},
      {"click Canvas/Menu", "'Canvas/Menu' is not a target"},
      {"click /Canvas//Menu", "a path has an empty step"},
      {"click /Canvas/#x", "bad child index '#x'"},
      {"click /", "a path names at least one object"},
      {"click @Quiz", "expected Component.name"},
      {"click @Quiz.perdeGO#1", "a path goes on with '/'"},
      {"click &Quiz.BTN_Sec(1.5)", "the argument must be an integer or true/false, not '1.5'"},
      {"click &Quiz.BTN_Sec(", "expected (argument) after the handler"},
      {"expect /Canvas/Baslik text \"unterminated", "unterminated quote"},
      {"expect /Canvas/Baslik text \"a\"b", "a quoted text must be followed by a blank"},
      {"expect /Canvas/Baslik colour #FFFFFF", "expected one of active, self, text"},
      {"expect /Canvas/Baslik color #GG0000", "a colour is #RRGGBB or #RRGGBBAA, not '#GG0000'"},
      {"expect /Canvas/Baslik active yes", "expected one of true, false, not 'yes'"},
      {"expect /Canvas/Baslik outline true", "expected one of on, off, not 'true'"},
      {"expect /Canvas/Baslik fill half", "the fill must be a number"},
      {"expect /Canvas/Baslik text~ \"(\"", "bad regular expression \"(\""},
      {"expect /Canvas/Baslik text", "expect takes 3 arguments, not 2"},
      {"expect-engine speed 1", "expected one of time-scale, audio-paused, quit, music"},
      {"expect-engine music Muzik", "'Muzik' is not a target"},
      {"expect-log \"x\" -1", "the count must be a whole number, 0 or more, not '-1'"},
      {"expect-log~ \"[\" 1", "bad regular expression"},
      {"expect-file /etc/passwd exists", "'/etc/passwd' must be a path relative to the data folder"},
      {"expect-file ../x exists", "'../x' must stay inside the data folder"},
      {"expect-file x there", "expected one of exists, missing"},
      {"expect-click /Canvas/Menu/Baslat maybe", "expected one of reaches, blocked"},
      {"answer maybe", "expected one of right, wrong"},
      {"dump a b", "dump takes 0 or 1 arguments, not 2"},
      {"screenshot", "screenshot takes 1 argument, not 0"},
  };
  for (const Case& c : cases) {
    const RunResult r = runFresh(std::string("click /Canvas/Menu/Baslat\n  ") + c.line + "  \nframes 1\n");
    EXPECT_EQ(r.exit, 2) << c.line;
    EXPECT_THAT(r.err, HasSubstr(std::string("line 2: ") + c.line + ": " + c.why)) << c.line;
    EXPECT_EQ(logCount("Baslat"), 0u) << c.line << ": ran before the bad line was found";
  }
}

TEST_F(DriverTest, CommentsAndQuotesFollowTheirRules) {
  const RunResult r =
      run("# a comment line\n"
          "   # an indented one\n"
          "expect /Canvas/Baslik text \"Hos geldin\"   # a trailing comment\n"
          "expect \"/Canvas/Baslik\" color #005F70FF\n"
          "expect-log \"Quiz start\" 1 #\n");
  EXPECT_EQ(r.exit, 0) << r.err;
}

TEST_F(DriverTest, AFailedExpectationPrintsItsLineAndWhatWasFoundAndStopsTheScript) {
  const RunResult r =
      run("expect /Canvas/Baslik self true\n"
          "\n"
          "expect /Canvas/Baslik text \"Merhaba\"\n"
          "click /Canvas/Menu/Baslat\n");
  EXPECT_EQ(r.exit, 1);
  EXPECT_EQ(r.err, "line 3: expect /Canvas/Baslik text \"Merhaba\": the text is \"Hos geldin\"\n");
  EXPECT_EQ(logCount("Baslat"), 0u) << "nothing runs after the failure";
}

TEST_F(DriverTest, AddedCommandsAreCheckedFirstAndRunInTurn) {
  std::vector<std::string> seen;
  driver->addCommand("ads", {1, 1,
                             [](const ScriptArgs& a) -> Status {
                               if (a[0] == "loaded" || a[0] == "no-fill") return {};
                               return Error{"expected loaded or no-fill"};
                             },
                             [&](const ScriptArgs& a) {
                               seen.push_back(a[0]);
                               return a[0] == "loaded" ? StepResult::held() : StepResult::failed("no advert");
                             }});
  EXPECT_EQ(run("ads loaded\nads later\n").exit, 2);
  EXPECT_TRUE(seen.empty());
  const RunResult r = run("ads loaded\nads no-fill\nads loaded\n");
  EXPECT_EQ(r.exit, 1);
  EXPECT_EQ(r.err, "line 2: ads no-fill: no advert\n");
  EXPECT_EQ(seen, (std::vector<std::string>{"loaded", "no-fill"}));
}

TEST_F(DriverTest, AScriptFileThatCannotBeReadExitsTwo) {
  std::ostringstream out, err;
  EXPECT_EQ(driver->runFile((root / "yok.scn").string(), out, err), 2);
  EXPECT_THAT(err.str(), HasSubstr("yok.scn: the script cannot be read"));
  std::ofstream(root / "ok.scn") << "frames 2\nexpect-engine quit false\n";
  EXPECT_EQ(driver->runFile((root / "ok.scn").string(), out, err), 0);
}

}  // namespace
}  // namespace ys::script_test
