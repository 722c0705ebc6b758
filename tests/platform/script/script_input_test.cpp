#include "driver_fixture.h"

namespace ys::script_test {
namespace {

using ::testing::HasSubstr;

TEST_F(DriverTest, TheSceneHasStartedAndTimePassesOnlyThroughFramesAndWait) {
  EXPECT_EQ(run("expect-log \"Clock start\" 1\n"
                "expect-log \"Quiz start\" 1\n"
                "expect /Canvas/Saat text \"\"\n"
                "frames 3\n"
                "expect /Canvas/Saat text \"frames=3 ms=50\"\n"
                "frames 2 0.1\n"
                "expect /Canvas/Saat text \"frames=5 ms=250\"\n"
                // A stalled second is clamped to a third.
                "frames 1 1\n"
                "expect /Canvas/Saat text \"frames=6 ms=583\"\n"
                "wait 0.5\n"
                "expect /Canvas/Saat text \"frames=36 ms=1083\"\n"
                "wait 0\n"
                "frames 0\n"
                "expect /Canvas/Saat text~ \"^frames=36 \"\n")
                .exit,
            0);
  EXPECT_GE(frontEnd.syncs, 36) << "the front end's audio follows every frame";
}

TEST_F(DriverTest, AContinuationResumesAfterItsGameTimeAndATapTakesNoTime) {
  const RunResult r =
      run("click /Canvas/Menu/Baslat\n"
          "expect-log \"Baslat\" 1\n"
          "expect /Canvas/Saat text \"\"\n"
          "frames 17\n"
          "expect-log \"Gosterildi\" 0\n"
          "frames 1\n"
          "expect-log \"Gosterildi\" 1\n"
          "click /Canvas/Menu/Baslat\n"
          "wait 0.3\n"
          "expect-log \"Gosterildi\" 2\n");
  EXPECT_EQ(r.exit, 0) << r.err;
}

TEST_F(DriverTest, TimeScaleZeroFreezesTheWaitingContinuation) {
  const RunResult r =
      run("click /Canvas/Menu/Baslat\n"
          "click /Canvas/Menu/Durdur\n"
          "wait 10\n"
          "expect-log \"Gosterildi\" 0\n"
          "expect-engine time-scale 0\n"
          "expect-engine audio-paused true\n");
  EXPECT_EQ(r.exit, 0) << r.err;
}

TEST_F(DriverTest, ClickFailsNamingWhyTheTapWouldNotReach) {
  struct Case {
    const char* script;
    const char* why;
  };
  const Case cases[] = {
      {"click /Canvas/Menu/Ayarlar", "click /Canvas/Menu/Ayarlar: not interactable"},
      {"click /Canvas/Menu/Gizli", "click /Canvas/Menu/Gizli: hidden: '/Canvas/Menu/Gizli' is off"},
      {"click /Canvas/Menu/Bos", "click /Canvas/Menu/Bos: '/Canvas/Menu/Bos' has no button"},
      {"click /Canvas/Menu/Perde\nclick /Canvas/Menu/Baslat",
       "line 2: click /Canvas/Menu/Baslat: covered by '/Canvas/Ortu' at (100, 250)"},
      {"click /Canvas/Yok", "click /Canvas/Yok: '/Canvas' has no child 'Yok'"},
      {"click /Canvas/Menu/#9", "'/Canvas/Menu' has no child #9 (it has 7 children)"},
      {"click /Sahne", "no root object 'Sahne'"},
  };
  for (const Case& c : cases) {
    const RunResult r = runFresh(c.script);
    EXPECT_EQ(r.exit, 1) << c.script;
    EXPECT_THAT(r.err, HasSubstr(c.why)) << c.script;
  }
  EXPECT_EQ(logCount("Ayar acik"), 0u);
}

TEST_F(DriverTest, HiddenMeansAnyAncestorOff) {
  engine->find("/Canvas/Menu")->setActive(false);
  const RunResult r = run("click /Canvas/Menu/Baslat\n");
  EXPECT_THAT(r.err, HasSubstr("hidden: '/Canvas/Menu' is off"));
}

TEST_F(DriverTest, ExpectClickJudgesWithoutTapping) {
  const RunResult r =
      run("expect-click /Canvas/Menu/Baslat reaches\n"
          "expect-click /Canvas/Menu/Ayarlar blocked\n"
          "expect-click /Canvas/Menu/Gizli blocked\n"
          "click /Canvas/Menu/Perde\n"
          "expect-click /Canvas/Menu/Baslat blocked\n"
          "expect-click /Canvas/Menu/Baslat reaches\n");
  EXPECT_EQ(r.exit, 1);
  EXPECT_EQ(
      r.err,
      "line 6: expect-click /Canvas/Menu/Baslat reaches: blocked: covered by '/Canvas/Ortu' at (100, 250)\n");
  EXPECT_EQ(logCount("Baslat"), 0u);
  EXPECT_EQ(runFresh("expect-click /Canvas/Menu/Baslat blocked").err,
            "line 1: expect-click /Canvas/Menu/Baslat blocked: the tap reaches it\n");
}

TEST_F(DriverTest, TapGoesToWhateverIsAtThePoint) {
  EXPECT_EQ(run("tap 100 250\ntap 1000 1900\ntap -5 99999\n").exit, 0);
  EXPECT_EQ(logCount("Baslat"), 1u);
  EXPECT_EQ(run("click /Canvas/Menu/Perde\ntap 100 250\n").exit, 0);
  EXPECT_EQ(logCount("Baslat"), 1u) << "the overlay swallowed it";
}

TEST_F(DriverTest, TargetsByFieldAndByHandler) {
  const RunResult r =
      run("click @Quiz.seceneklerGO/#1\n"
          "expect-log \"Secildi 2\" 1\n"
          "click &Quiz.BTN_Sec(1)\n"
          "expect-log \"Secildi 1\" 1\n"
          "click &Quiz.BTN_Baslat\n"
          "expect-log \"Baslat\" 1\n"
          "expect @Quiz.baslikTXT text \"Hos geldin\"\n"
          // Only one button is bound to BTN_Ayar(false), and it is hidden: it is still found.
          "expect &Quiz.BTN_Ayar(false) self false\n");
  EXPECT_EQ(r.exit, 0) << r.err;

  struct Case {
    const char* script;
    const char* why;
  };
  const Case failures[] = {
      {"click &Quiz.BTN_Sec(7)", "no button is bound to Quiz.BTN_Sec(7)"},
      {"click &Quiz.BTN_Sec", "no button is bound to Quiz.BTN_Sec"},
      {"click &Quiz.BTN_Ayar(1)", "no button is bound to Quiz.BTN_Ayar(1)"},
      {"click @Quiz.seceneklerGO/#3", "'/Canvas/Secenekler' has no child #3 (it has 3 children)"},
  };
  for (const Case& c : failures) {
    const RunResult f = runFresh(c.script);
    EXPECT_EQ(f.exit, 1) << c.script;
    EXPECT_THAT(f.err, HasSubstr(c.why)) << c.script;
  }
}

TEST_F(DriverTest, AFieldTargetMayNameAPartOfTheComponent) {
  const RunResult r =
      run("click @Quiz.secenek.orta\n"
          "expect-log \"Secildi 2\" 1\n"
          "click @Quiz.seceneklerGO.ortak.ilk\n"
          "expect-log \"Secildi 1\" 1\n"
          "expect @Quiz.perdeGO.ortak.ilk self false\n");
  EXPECT_EQ(r.exit, 0) << r.err;

  // A name the components do not have is refused before any line runs: the click on line 1 never
  // happens.
  struct Case {
    const char* target;
    const char* why;
  };
  const Case refused[] = {
      {"@Quiz.secenek.ortaa", "Quiz has no field or part 'secenek.ortaa'"},
      {"@Quiz.yokGO", "Quiz has no field or part 'yokGO'"},
      {"@Quizz.seceneklerGO", "no component Quizz"},
      {"@Quiz.ortak.ilk",
       "part 'ortak.ilk' of Quiz is under 2 fields (seceneklerGO, perdeGO): write "
       "@Quiz.seceneklerGO.ortak.ilk or another of them"},
      {"@Quiz.perdeGO.secenek.orta", "Quiz.perdeGO holds no part 'secenek.orta'"},
      {"@Quiz.secenek..orta", "expected Component.name"},
      {"&Quiz.secenek.orta", "expected &Component.Handler"},
  };
  for (const Case& c : refused) {
    const RunResult f =
        runFresh(std::string("click @Quiz.secenek.orta\nexpect ") + c.target + " self true\n");
    EXPECT_EQ(f.exit, 2) << c.target;
    EXPECT_THAT(f.err, HasSubstr(std::string("line 2: expect ") + c.target + " self true: " + c.why))
        << c.target;
    EXPECT_EQ(logCount("Secildi 2"), 0u) << c.target;
  }

  // A driver that is not told the components takes a member for a field, found or not as the scene
  // runs.
  ScriptDriver bare(*engine, scene, frontEnd);
  std::ostringstream out, err;
  EXPECT_EQ(bare.run("click @Quiz.yokGO\n", out, err), 1);
  EXPECT_THAT(err.str(), HasSubstr("no scene field Quiz.yokGO"));
}

TEST_F(DriverTest, AHandlerTargetMustBeOneActiveButtonOrTheOnlyOne) {
  // Kopya is a hidden second button for BTN_Sec(3): C is the active one.
  EXPECT_EQ(run("click &Quiz.BTN_Sec(3)\nexpect-log \"Secildi 3\" 1\n").exit, 0);
  engine->find("/Canvas/Kopya")->setActive(true);
  RunResult r = run("click &Quiz.BTN_Sec(3)\n");
  EXPECT_EQ(r.exit, 1);
  EXPECT_THAT(
      r.err,
      HasSubstr("2 active buttons are bound to Quiz.BTN_Sec(3): '/Canvas/Secenekler/C' '/Canvas/Kopya'"));
  engine->find("/Canvas/Kopya")->setActive(false);
  engine->find("/Canvas/Secenekler")->setActive(false);
  r = run("expect &Quiz.BTN_Sec(3) self true\n");
  EXPECT_THAT(r.err, HasSubstr("2 buttons are bound to Quiz.BTN_Sec(3) and none is active"));
}

TEST_F(DriverTest, AnswerTapsTheOptionTheLogNamesOrTheNextOne) {
  // The start logged "Dogru Cevap: 2"; Baslat logs "Dogru Cevap: 3".
  const RunResult r =
      run("answer right\n"
          "expect-log \"Secildi 2\" 1\n"
          "answer wrong\n"
          "expect-log \"Secildi 3\" 1\n"
          "click /Canvas/Menu/Baslat\n"
          "answer wrong\n"
          "expect-log \"Secildi 1\" 1\n"
          "answer right\n"
          "expect-log \"Secildi 3\" 2\n"
          "click /Canvas/Menu/Perde\n"
          "answer right\n");
  EXPECT_EQ(r.exit, 1);
  EXPECT_EQ(r.err, "line 11: answer right: covered by '/Canvas/Ortu' at (700, 450)\n");
}

TEST_F(DriverTest, AnswerNeedsTheRuleAndItsLogLine) {
  ScriptDriver bare(*engine, scene, frontEnd);
  std::ostringstream out, err;
  EXPECT_EQ(bare.run("answer right\n", out, err), 2);
  EXPECT_EQ(err.str(), "line 1: answer right: this program sets no answer rule\n");

  ScriptDriver other(*engine, scene, frontEnd, AnswerRule{"Cevap: ", "@Quiz.seceneklerGO"});
  std::ostringstream err2;
  EXPECT_EQ(other.run("answer right\n", out, err2), 1);
  EXPECT_EQ(err2.str(), "line 1: answer right: no log line starts with \"Cevap: \"\n");
}

TEST_F(DriverTest, AQuitIsRecordedAndTheScriptGoesOn) {
  const RunResult r =
      run("expect-engine quit false\n"
          "click /Canvas/Menu/Cik\n"
          "expect-engine quit true\n"
          "frames 2\n"
          "click /Canvas/Menu/Baslat\n"
          "expect-log \"Baslat\" 1\n");
  EXPECT_EQ(r.exit, 0) << r.err;
}

}  // namespace
}  // namespace ys::script_test
