#include "driver_fixture.h"

namespace ys::script_test {
namespace {

struct ExpectCase {
  const char* line;
  const char* found;  // nullptr: the line holds
};

void runTable(const std::string& setup, const std::vector<ExpectCase>& cases,
              const std::function<RunResult(const std::string&)>& runFresh) {
  for (const ExpectCase& c : cases) {
    const RunResult r = runFresh(setup + c.line + "\n");
    if (c.found == nullptr) {
      EXPECT_EQ(r.exit, 0) << c.line << "\n" << r.err;
    } else {
      EXPECT_EQ(r.exit, 1) << c.line;
      EXPECT_THAT(r.err, ::testing::EndsWith(std::string(c.line) + ": " + c.found + "\n")) << c.line;
    }
  }
}

TEST_F(DriverTest, EveryObjectPropertyHoldsOrSaysWhatItFound) {
  // After the reveal the title reads "<color=#FF6000>Soru</color> 1".
  const std::string setup = "click /Canvas/Menu/Baslat\nwait 0.3\n";
  const std::vector<ExpectCase> cases = {
      {"expect /Canvas/Menu/Gizli active false", nullptr},
      {"expect /Canvas/Menu/Gizli self false", nullptr},
      {"expect /Canvas/Menu/Baslat active false", "active is true"},
      {"expect /Canvas/Secenekler/A self false", "self is true"},
      {"expect /Canvas/Baslik text \"<color=#FF6000>Soru</color> 1\"", nullptr},
      {"expect /Canvas/Baslik text \"Soru 1\"", "the text is \"<color=#FF6000>Soru</color> 1\""},
      {"expect /Canvas/Baslik plain \"Soru 1\"", nullptr},
      {"expect /Canvas/Baslik plain Soru", "the plain text is \"Soru 1\""},
      {"expect /Canvas/Baslik text~ \"Soru</color> \\d$\"", nullptr},
      {"expect /Canvas/Baslik text~ ^Soru", "the text is \"<color=#FF6000>Soru</color> 1\""},
      {"expect /Canvas/Menu/Bos text x", "'/Canvas/Menu/Bos' has no Text"},
      {"expect /Canvas/Baslik color #005F70", nullptr},
      {"expect /Canvas/Baslik color #005f70ff", nullptr},
      {"expect /Canvas/Ortu color #00000080", nullptr},
      {"expect /Canvas/Ortu color #000000", "the colour is #00000080"},
      {"expect /Canvas/Kontrol color #000000", "'/Canvas/Kontrol' has no Text and no Image"},
      {"expect /Canvas/Menu/Baslat sprite Ikon/Yildiz", nullptr},
      {"expect /Canvas/Menu/Bos sprite none", nullptr},
      {"expect /Canvas/Menu/Bos sprite Ikon/Yildiz", "the sprite is none"},
      {"expect /Canvas/Baslik sprite none", "'/Canvas/Baslik' has no Image"},
      {"expect /Canvas/Menu/Bos fill 0.25", nullptr},
      {"expect /Canvas/Menu/Bos fill 0.25009", nullptr},
      {"expect /Canvas/Menu/Bos fill 0.2502", "the fill is 0.25"},
      {"expect /Canvas/Menu/Ayarlar interactable false", nullptr},
      {"expect /Canvas/Menu/Baslat interactable false", "interactable is true"},
      {"expect /Canvas/Menu/Bos interactable true", "'/Canvas/Menu/Bos' has no Button"},
      {"expect /Canvas/Baslik outline off", nullptr},
      {"expect /Canvas/Baslik outline on", "the outline is off"},
      {"expect /Canvas/Saat outline on", "'/Canvas/Saat' has no Outline"},
      {"expect /Canvas/Yok active false", "'/Canvas' has no child 'Yok'"},
  };
  runTable(setup, cases, [this](const std::string& s) { return runFresh(s); });
}

TEST_F(DriverTest, EngineLogAndFileExpectations) {
  std::ofstream(root / "data" / "altin.dat") << "x";
  const std::vector<ExpectCase> cases = {
      {"expect-engine time-scale 1", nullptr},
      {"expect-engine time-scale 0.99995", nullptr},
      {"expect-engine time-scale 0", "the time scale is 1"},
      {"expect-engine audio-paused false", nullptr},
      {"expect-engine audio-paused true", "audio-paused is false"},
      {"expect-engine quit false", nullptr},
      {"expect-engine quit true", "quit is false"},
      {"expect-engine music /Canvas/Muzik", nullptr},
      {"expect-engine music none", "the music is '/Canvas/Muzik'"},
      {"expect-engine music /Canvas/Baslik", "the music is '/Canvas/Muzik'"},
      {"expect-engine music /Canvas/Yok", "the music is '/Canvas/Muzik' ('/Canvas' has no child 'Yok')"},
      {"expect-log \"Quiz start\" 1", nullptr},
      {"expect-log \"Quiz\" 0", nullptr},
      {"expect-log \"Quiz start\" 2", "1 line equal it"},
      {"expect-log~ \"^Dogru Cevap: [0-9]$\" 1", nullptr},
      {"expect-log~ start 2", nullptr},
      {"expect-log~ start 0", "2 lines match"},
      {"expect-file altin.dat exists", nullptr},
      {"expect-file altin.dat missing", "it exists"},
      {"expect-file Oturum/oturum.dat exists", "it is missing"},
      {"expect-file yok missing", nullptr},
  };
  runTable("", cases, [this](const std::string& s) { return runFresh(s); });
  EXPECT_EQ(runFresh("click /Canvas/Ortu\n").exit, 1);  // Ortu has no button
  engine->find("/Canvas/Muzik")->setActive(false);
  EXPECT_EQ(run("expect-engine music none\n").exit, 0);
}

}  // namespace
}  // namespace ys::script_test
