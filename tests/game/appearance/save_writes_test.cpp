// Which records each appearance operation has the save manager write: every save file is removed, the
// operation runs, and the files that came back name the save ids it wrote.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "game/save/save_records.h"
#include "tests/game/appearance/appearance_scene.h"

namespace ys::game {
namespace {

using testing::AppearanceTest;

class SaveWrites : public AppearanceTest {
 protected:
  /// The save ids whose files exist, as digits in id order ("61" is never the answer: "16" is).
  std::string written() const {
    const char* const names[] = {KaynakKYon::fileName,
                                 KategoriBSayisiKYon::fileName,
                                 ArayuzAyarlariKYon::fileName,
                                 KategoriStatuKYon::fileName,
                                 SesKYon::fileName,
                                 AyarNesneleriKYon::fileName};
    std::string ids;
    for (int id = 1; id <= 6; ++id)
      if (std::filesystem::exists(scene.engine.dataFolder() + names[id - 1])) ids += std::to_string(id);
    return ids;
  }
  void removeSaveFiles() {
    for (const auto& entry : std::filesystem::directory_iterator(scene.engine.dataFolder()))
      std::filesystem::remove_all(entry.path());
  }
};

TEST_F(SaveWrites, EachOperationWritesTheRecordsOfItsSteps) {
  const struct {
    const char* what;
    std::function<void(SCAyarlar&)> before;  // brings the state the case needs, before the files go
    std::function<void(SCAyarlar&)> run;
    const char* ids;
  } cases[] = {
      {"choosing an option colour", nullptr, [](SCAyarlar& a) { a.BTN_MetinRenkAtamasi(304); }, "3"},
      {"choosing the selected question colour", nullptr, [](SCAyarlar& a) { a.BTN_MetinRenkAtamasi(401); },
       "3"},
      {"an id beside the colours", nullptr, [](SCAyarlar& a) { a.BTN_MetinRenkAtamasi(310); }, ""},
      {"a colour reset at the default", nullptr, [](SCAyarlar& a) { a.BTN_MetinVarsayilanAtayici(3); }, "3"},
      {"a colour reset of no page", nullptr, [](SCAyarlar& a) { a.BTN_MetinVarsayilanAtayici(5); }, ""},
      {"the start of play", nullptr, [](SCAyarlar& a) { a.BaslangicMetinRenkAtamasi(1); }, ""},
      {"a background out of range", nullptr, [](SCAyarlar& a) { a.BTN_ArkaPlanSecici(6); }, "3"},
      {"a background reset after a change", [](SCAyarlar& a) { a.BTN_ArkaPlanSecici(2); },
       [](SCAyarlar& a) { a.BTN_ArayuzVarsayilani(); }, "3"},
      {"a background reset at the default", nullptr, [](SCAyarlar& a) { a.BTN_ArayuzVarsayilani(); }, ""},
      {"an option-bar reset at the default", nullptr, [](SCAyarlar& a) { a.BTN_SecenekBTNStilVarsayilani(); },
       "3"},
      {"the start-up style", nullptr, [](SCAyarlar& a) { a.SecenekBTNStilYukle(); }, "3"},
      {"the start-up background and line", nullptr,
       [](SCAyarlar& a) {
         a.ArkaPlanYukle();
         a.GeriSayimSayaciYukle();
       },
       ""},
      {"a line reset after a change", [](SCAyarlar& a) { a.BTN_GeriSSayaciSecici(3); },
       [](SCAyarlar& a) { a.BTN_GeriSSVarsayilanAtayici(); }, "3"},
      {"a line reset at the default", nullptr, [](SCAyarlar& a) { a.BTN_GeriSSVarsayilanAtayici(); }, ""},
      {"the small panel and a page", nullptr,
       [](SCAyarlar& a) {
         a.BTN_KucukAyarSlotuBTNDegerleri();
         a.BTN_BuyukAyarSlotlariniAc(4);
       },
       ""},
      {"a purchase", [](SCAyarlar&) {}, [](SCAyarlar& a) { a.BTN_NesneSatinAl(102); }, "16"},
      {"a purchase without the gold", nullptr, [](SCAyarlar& a) { a.BTN_NesneSatinAl(505); }, "16"},
      {"a default item", nullptr, [](SCAyarlar& a) { a.BTN_NesneSatinAl(309); }, "16"},
      {"an unknown item", nullptr, [](SCAyarlar& a) { a.BTN_NesneSatinAl(7); }, "16"},
      {"unlocking what is owned", nullptr, [](SCAyarlar& a) { a.AyarNesneleriniAktifEt(); }, ""},
      {"the sound switch", nullptr, [](SCAyarlar& a) { a.BTN_SesDegerDegistirici(false); }, "5"},
      {"the music pick", nullptr, [](SCAyarlar& a) { a.YarismaEkraniMuzikDegeri(); }, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    wallet.AltinPROP(1000);
    if (c.before) c.before(ayarlar);
    removeSaveFiles();
    c.run(ayarlar);
    EXPECT_EQ(written(), c.ids);
  }
}

}  // namespace
}  // namespace ys::game
