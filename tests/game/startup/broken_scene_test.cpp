// Copies of the real assets/scene.json, each broken at one child position a controller reaches by index,
// are refused at load with one message naming the object, the key and what is missing, and nothing of
// them is loaded: the game never starts on a scene it would crash in.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/game/real_scene.h"

namespace ys::game {
namespace {

using nlohmann::json;

json realSceneJson() {
  std::ifstream in(std::string(YEDISORU_SOURCE_DIR) + "/assets/scene.json", std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return json::parse(ss.str());
}

/// The JSON of the object at `path` ("/Canvas/Yarisma"), then down the child positions `indices`.
json& objectAt(json& doc, const std::string& path, const std::vector<std::size_t>& indices) {
  json* list = &doc["objects"];
  json* o = nullptr;
  std::size_t from = 1;
  while (from <= path.size()) {
    const std::size_t slash = std::min(path.find('/', from), path.size());
    const std::string name = path.substr(from, slash - from);
    o = nullptr;
    for (json& candidate : *list)
      if (candidate["name"] == name) o = &candidate;
    if (o == nullptr) throw std::runtime_error("the real scene has no " + path);
    list = &(*o)["children"];
    from = slash + 1;
  }
  for (std::size_t i : indices) o = &(*o)["children"].at(i);
  return *o;
}

/// Removes child `index` of the object that objectAt() reaches.
std::function<void(json&)> dropChild(std::string path, std::initializer_list<std::size_t> indices,
                                     std::size_t index) {
  std::vector<std::size_t> at(indices);
  return [path, at, index](json& doc) {
    json* o = &objectAt(doc, path, at);
    json& kids = (*o)["children"];
    ASSERT_LT(index, kids.size()) << path;
    kids.erase(index);
  };
}

/// Removes one widget ("text", "image", "outline") of the object that objectAt() reaches.
std::function<void(json&)> dropWidget(std::string path, std::initializer_list<std::size_t> indices,
                                      std::string widget) {
  std::vector<std::size_t> at(indices);
  return [path, at, widget](json& doc) {
    json* o = &objectAt(doc, path, at);
    ASSERT_TRUE(o->contains(widget)) << path;
    o->erase(widget);
  };
}

class BrokenScene : public ::testing::Test {
 protected:
  /// Loads `text` as the game does, into an engine of its own; the error, or nullopt.
  std::optional<std::string> load(const std::string& text, bool* nothingLoaded = nullptr) {
    Engine engine(testing::realSceneConfig(7, ".", data.path()));
    engine.log().setEcho(false);
    engine.resources().setGeneratedDir(std::string(YEDISORU_BINARY_DIR) + "/generated-assets");
    adnet::ScriptedAdNetwork adverts{engine, adnet::UnitIdAcceptance{}};
    ComponentRegistry registry;
    GameServices services;
    services.adverts = &adverts;
    registerComponents(registry, services);
    const auto scene = loadScene(engine, registry, text, "scene.json");
    if (nothingLoaded) *nothingLoaded = engine.roots().empty() && engine.componentsInStartOrder().empty();
    if (!scene) return scene.error().message;
    return std::nullopt;
  }
  testing::FreshDataFolder data;
};

TEST_F(BrokenScene, TheRealSceneLoadsWithEveryDeclaredPositionInPlace) {
  EXPECT_EQ(load(realSceneJson().dump()), std::nullopt);
}

TEST_F(BrokenScene, EachMissingPositionIsNamedAndNothingIsLoaded) {
  const std::string kontrol = "scene.json: object '/Kontrol': key '";
  const struct {
    const char* name;
    std::function<void(json&)> breakIt;
    std::string message;
  } cases[] = {
      {"a category panel without its start block", dropChild("/Canvas/Kategoriler/Bilim", {1}, 2),
       kontrol + "SCKategoriIslemleri.bilimGO': '/Canvas/Kategoriler/Bilim' has no child #1/#2 (part "
                 "kategoriPaneli.baslatma)"},
      {"a category panel's information line without its text",
       dropWidget("/Canvas/Kategoriler/Sanat", {2, 1, 0}, "text"),
       kontrol +
           "SCKategoriIslemleri.sanatGO': '/Canvas/Kategoriler/Sanat' has no child #2/#1/#0 with a Text "
           "(part kategoriPaneli.kilitliSatir)"},
      {"the options panel without the tap-catcher", dropChild("/Canvas/Yarisma/Secenekler", {}, 3),
       kontrol + "SCYarismaIslemleri.seceneklerGO': '/Canvas/Yarisma/Secenekler' has no child #3 (part "
                 "secenekPaneli.dokunmaPerdesi)"},
      {"the tap-catcher's text without its outline",
       dropWidget("/Canvas/Yarisma/Secenekler", {3, 0, 0}, "outline"),
       kontrol +
           "SCYarismaIslemleri.seceneklerGO': '/Canvas/Yarisma/Secenekler' has no child #3/#0/#0 with an "
           "Outline"},
      {"an option's bar without its image", dropWidget("/Canvas/Yarisma/Secenekler", {2, 0}, "image"),
       kontrol + "SCAyarlar.seceneklerTRA': '/Canvas/Yarisma/Secenekler' has no child #2/#0 with an Image"},
      {"the quiz screen without its gold badge", dropWidget("/Canvas/Yarisma", {2, 0, 1}, "image"),
       kontrol +
           "SCYarismaIslemleri.yarismaArayuzuGO': '/Canvas/Yarisma' has no child #2/#0/#1 with an Image "
           "(part rozetler.altin)"},
      {"the right-answer pop-up without the level-seven controls", dropChild("/Canvas/PopUPlar", {2, 6}, 1),
       kontrol +
           "SCYarismaIslemleri.popUPlarGO': '/Canvas/PopUPlar' has no child #2/#6/#1 (part dogruPopUp.kupa)"},
      {"the wrong-answer pop-up without its gold pile", dropWidget("/Canvas/PopUPlar", {4, 2}, "image"),
       kontrol + "SCYarismaIslemleri.popUPlarGO': '/Canvas/PopUPlar' has no child #4/#2 with an Image (part "
                 "yanlisPopUp.altinYigini)"},
      {"the not-enough-gold pop-up without its amount",
       dropWidget("/Canvas/PopUPlar/YetersizAltin", {1, 0}, "text"),
       kontrol +
           "SCKaynaklar.yetersizKaynakGO': '/Canvas/PopUPlar/YetersizAltin' has no child #1/#0 with a Text "
           "(part yetersizAltin.miktar)"},
      {"the canvas without the background", dropWidget("/Canvas", {1, 0}, "image"),
       kontrol + "SCAyarlar.kanvas': '/Canvas' has no child #1/#0 with an Image (part arkaPlan.resim)"},
      {"a default indicator with one state",
       dropChild("/Canvas/Ayarlar/KucukAyarSlotlari/SoruYazisi/Gosterge", {}, 1),
       kontrol +
           "SCAyarlar.kASSoruMTNRengiBTNTRA': '/Canvas/Ayarlar/KucukAyarSlotlari/SoruYazisi/Gosterge' has "
           "no child #1 (part gosterge.degisti)"},
      {"one quiz music", dropChild("/Canvas/Yarisma/Muzik", {}, 1),
       kontrol + "SCAyarlar.yarismaMuzikDegeriTRA': '/Canvas/Yarisma/Muzik' has no child #1 (part "
                 "yarismaMuzikleri.ikinci)"},
      {"the last shop entry without its buy control",
       dropChild("/Canvas/Ayarlar/BuyukAyarSlotlari/SayacCizgisi/Liste", {4}, 4),
       kontrol + "SCAyarlar.geriSSNesneleri': '/Canvas/Ayarlar/BuyukAyarSlotlari/SayacCizgisi/Liste' has no "
                 "child #4/#4 (part sayacCizgisiListesi.kilit[5])"},
      {"an option colour's entry without its buy control",
       dropChild("/Canvas/Ayarlar/BuyukAyarSlotlari/SecenekYazisi/Liste", {7}, 4),
       kontrol +
           "SCAyarlar.secenekMTNRenkNesneleri': '/Canvas/Ayarlar/BuyukAyarSlotlari/SecenekYazisi/Liste' "
           "has no child #7/#4 (part secenekYazisiListesi.satinAl[8])"},
      {"the large panel without its last page", dropChild("/Canvas/Ayarlar/BuyukAyarSlotlari", {}, 5),
       kontrol + "SCAyarlar.buyukAyarSlotlari': '/Canvas/Ayarlar/BuyukAyarSlotlari' has no child #5 (part "
                 "ayarSayfalari.sayfa[5])"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    json doc = realSceneJson();
    c.breakIt(doc);
    bool nothingLoaded = false;
    EXPECT_EQ(load(doc.dump(), &nothingLoaded), c.message);
    EXPECT_TRUE(nothingLoaded) << "nothing is half-loaded";
  }
}

}  // namespace
}  // namespace ys::game
