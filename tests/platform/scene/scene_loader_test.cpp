#include "platform/scene/scene_loader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/scene/registry.h"
#include "tests/support/memory_reader.h"

namespace ys {
namespace {

namespace fs = std::filesystem;

// A controller with one scene field of each kind and a handler of each argument kind.
struct Controller : Component {
  GameObject* panelGO = nullptr;
  Text* baslikTXT = nullptr;
  Image* resimIMG = nullptr;
  Outline* baslikOL = nullptr;
  Button* devamBTN = nullptr;
  Sprite yildiz;
  Color vurgu;
  std::string etiket;
  std::vector<std::string> calls;
  bool startedWithFields = false;

  Controller() { ++constructed; }
  void start() override { startedWithFields = panelGO != nullptr && baslikTXT != nullptr; }
  void BTN_Ac() { calls.push_back("Ac"); }
  void BTN_Sec(int n) { calls.push_back("Sec " + std::to_string(n)); }
  void BTN_Ses(bool on) { calls.push_back(on ? "Ses on" : "Ses off"); }
  static inline int constructed = 0;
};

struct Helper : Component {};

EngineConfig withAssets(const fs::path& assets) {
  EngineConfig config;
  config.assetsDir = assets.string();
  return config;
}

ComponentRegistry makeRegistry() {
  ComponentRegistry r;
  ComponentType<Controller>(r, "Controller")
      .field("panelGO", &Controller::panelGO)
      .field("baslikTXT", &Controller::baslikTXT)
      .field("resimIMG", &Controller::resimIMG)
      .field("baslikOL", &Controller::baslikOL)
      .field("devamBTN", &Controller::devamBTN)
      .field("yildiz", &Controller::yildiz)
      .field("vurgu", &Controller::vurgu)
      .field("etiket", &Controller::etiket)
      .handler("BTN_Ac", &Controller::BTN_Ac)
      .handler("BTN_Sec", &Controller::BTN_Sec)
      .handler("BTN_Ses", &Controller::BTN_Ses);
  ComponentType<Helper>(r, "Helper");
  return r;
}

// Every required field of Controller, pointing into the scene below.
constexpr const char* kFields = R"("panelGO": "/Canvas/Panel", "baslikTXT": "/Canvas/Panel/#0",
    "resimIMG": "/Canvas/Panel/Resim", "baslikOL": "/Canvas/Panel/Baslik", "devamBTN": "/Canvas/Panel/Devam",
    "yildiz": "Ikon/Yildiz")";

std::string sceneWith(const std::string& fields,
                      const std::string& onClick = R"([{"component": "Controller", "handler": "BTN_Ac"}])") {
  return R"({"objects": [
  {"name": "Canvas", "rect": [0, 0, 1080, 1920], "children": [
    {"name": "Panel", "rect": [100, 200, 800, 600], "children": [
      {"name": "Baslik", "rect": [10, 20, 300, 40], "text": {"text": "Merhaba", "color": "#FF6000", "size": 60,
         "bold": true, "align": "left", "valign": "top", "wrap": false}, "outline": {"enabled": false, "width": 2}},
      {"name": "Resim", "image": {"sprite": "Ikon/Yildiz", "fill": 0.5, "raycast": false, "color": "#005F7080"}},
      {"name": "Devam", "active": false, "image": {}, "button": {"interactable": false, "onClick": )" +
         onClick + R"(}}
    ]},
    {"name": "Muzik", "music": {"clip": "Muzik/Test"}},
    {"name": "Kontrol", "components": [{"type": "Helper"}, {"type": "Controller", "fields": {)" +
         fields + R"(}}]}
  ]}
]})";
}

class SceneLoaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    assets = fs::temp_directory_path() / ("ys_scene_test_" + std::to_string(::getpid()));
    fs::create_directories(assets / "Ikon");
    fs::create_directories(assets / "Muzik");
    std::ofstream(assets / "Ikon" / "Yildiz.svg") << "<svg/>";
    std::ofstream(assets / "Muzik" / "Test.ogg") << "";
    engine = std::make_unique<Engine>(withAssets(assets));
    engine->log().setEcho(false);
  }
  void TearDown() override { fs::remove_all(assets); }

  // The error, or nothing once `loaded` holds what the scene gave.
  std::optional<std::string> load(const std::string& json) {
    auto scene = loadScene(*engine, registry, json, "scene.json");
    if (!scene) return scene.error().message;
    loaded = std::move(scene).value();
    return std::nullopt;
  }

  fs::path assets;
  std::unique_ptr<Engine> engine;
  ComponentRegistry registry = makeRegistry();
  LoadedScene loaded;
};

TEST_F(SceneLoaderTest, BuildsObjectsWidgetsAndRelativeRectangles) {
  ASSERT_EQ(load(sceneWith(kFields)), std::nullopt);
  const GameObject* baslik = engine->find("/Canvas/Panel/Baslik");
  ASSERT_NE(baslik, nullptr);
  EXPECT_EQ(baslik->rect().x, 110);
  EXPECT_EQ(baslik->rect().y, 220);
  EXPECT_EQ(baslik->rect().w, 300);
  const Text* t = baslik->text();
  EXPECT_EQ(t->text, "Merhaba");
  EXPECT_EQ(toHex(t->color), "#FF6000FF");
  EXPECT_EQ(t->size, 60);
  EXPECT_TRUE(t->bold);
  EXPECT_EQ(t->align, HAlign::Left);
  EXPECT_EQ(t->valign, VAlign::Top);
  EXPECT_FALSE(t->wrap);
  EXPECT_FALSE(baslik->outline()->enabled);

  const GameObject* resim = engine->find("/Canvas/Panel/Resim");
  EXPECT_EQ(resim->rect().x, 100) << "no rect: the parent's";
  EXPECT_EQ(resim->rect().w, 800);
  EXPECT_EQ(resim->image()->sprite.path, "Ikon/Yildiz");
  EXPECT_EQ(resim->image()->fillAmount(), 0.5f);
  EXPECT_FALSE(resim->image()->raycastTarget);
  EXPECT_EQ(toHex(resim->image()->color), "#005F7080");

  const GameObject* devam = engine->find("/Canvas/Panel/Devam");
  EXPECT_FALSE(devam->activeSelf());
  EXPECT_FALSE(devam->button()->interactable);
  EXPECT_EQ(engine->find("/Canvas/Muzik")->music()->clip, "Muzik/Test");
}

// The scene's sprites and clips are looked up through the engine's store of resources, files or not.
TEST_F(SceneLoaderTest, FindsItsResourcesInAStoreWithoutFiles) {
  const auto storeHolding = [this](std::map<std::string, std::string> contents) {
    engine = std::make_unique<Engine>(withAssets(assets));
    engine->log().setEcho(false);
    engine->resources() = Resources(std::make_unique<test::MemoryReader>(std::move(contents)));
  };
  storeHolding({{"Ikon/Yildiz.png", "png"}, {"Muzik/Test.wav", "wav"}});
  ASSERT_EQ(load(sceneWith(kFields)), std::nullopt);
  EXPECT_EQ(engine->find("/Canvas/Panel/Resim")->image()->sprite.path, "Ikon/Yildiz");

  storeHolding({{"Ikon/Yildiz.png", "png"}});
  EXPECT_EQ(load(sceneWith(kFields)),
            "scene.json: object '/Canvas/Muzik': key 'music.clip': no music at resource path 'Muzik/Test'");
}

TEST_F(SceneLoaderTest, BindsFieldsBeforeStartAndRegistersComponentsInFileOrder) {
  const int before = Controller::constructed;
  ASSERT_EQ(load(sceneWith(std::string(kFields) + R"(, "vurgu": "#FF6000", "etiket": "Genel Kültür")")),
            std::nullopt);
  EXPECT_EQ(Controller::constructed, before + 1);
  ASSERT_EQ(engine->componentsInStartOrder().size(), 2u);
  EXPECT_NE(dynamic_cast<Helper*>(engine->componentsInStartOrder()[0]), nullptr);
  auto* c = dynamic_cast<Controller*>(engine->componentsInStartOrder()[1]);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->panelGO, engine->find("/Canvas/Panel"));
  EXPECT_EQ(c->baslikTXT, engine->find("/Canvas/Panel/Baslik")->text());
  EXPECT_EQ(c->resimIMG, engine->find("/Canvas/Panel/Resim")->image());
  EXPECT_EQ(c->baslikOL, engine->find("/Canvas/Panel/Baslik")->outline());
  EXPECT_EQ(c->devamBTN, engine->find("/Canvas/Panel/Devam")->button());
  EXPECT_EQ(c->yildiz.path, "Ikon/Yildiz");
  EXPECT_EQ(toHex(c->vurgu), "#FF6000FF");
  EXPECT_EQ(c->etiket, "Genel Kültür");
  EXPECT_FALSE(c->startedWithFields) << "loading does not start the scene";
  engine->start();
  EXPECT_TRUE(c->startedWithFields);

  // The records keep what the file wrote and the object it resolved to, by names.
  ASSERT_FALSE(loaded.fields.empty());
  EXPECT_EQ(loaded.fields[1].component, "Controller");
  EXPECT_EQ(loaded.fields[1].field, "baslikTXT");
  EXPECT_EQ(loaded.fields[1].value, "/Canvas/Panel/#0");
  EXPECT_EQ(loaded.fields[1].object, engine->find("/Canvas/Panel/Baslik"));
  EXPECT_EQ(loaded.fields[5].object, nullptr) << "a sprite field points to no object";
}

// The test scene with more keys in the button of /Canvas/Panel/Devam.
std::string withButtonKeys(const std::string& keys) {
  std::string scene = sceneWith(kFields);
  const std::string at = R"("interactable": false,)";
  return scene.replace(scene.find(at), at.size(), at + " " + keys + ",");
}

TEST_F(SceneLoaderTest, ButtonBindingsCallHandlersWithTheirArgumentsAndSetActive) {
  const std::string onClick = R"([{"component": "Controller", "handler": "BTN_Sec", "arg": 2},
      {"component": "Controller", "handler": "BTN_Ses", "arg": false},
      {"component": "Controller", "handler": "BTN_Ac"},
      {"object": "/Canvas/Panel/#1", "SetActive": false}])";
  ASSERT_EQ(load(sceneWith(kFields, onClick)), std::nullopt);
  const Button* b = engine->find("/Canvas/Panel/Devam")->button();
  ASSERT_EQ(b->onClick.size(), 4u);
  EXPECT_EQ(b->onClick[0].componentType, "Controller");
  EXPECT_EQ(b->onClick[0].arg, HandlerArg(2));
  b->click();
  auto* c = dynamic_cast<Controller*>(engine->componentsInStartOrder()[1]);
  EXPECT_EQ(c->calls, (std::vector<std::string>{"Sec 2", "Ses off", "Ac"}));
  EXPECT_FALSE(engine->find("/Canvas/Panel/Resim")->activeSelf());
}

TEST_F(SceneLoaderTest, AButtonCarriesItsKeysAndMayBeTheScreensPrimaryControl) {
  ASSERT_EQ(load(withButtonKeys(R"("keys": ["1", "A", "Keypad 1", "AC Back"], "primary": true)")),
            std::nullopt);
  const Button* b = engine->find("/Canvas/Panel/Devam")->button();
  EXPECT_EQ(b->keys, (std::vector<std::string>{"1", "A", "Keypad 1", "AC Back"}));
  EXPECT_TRUE(b->primary);
}

TEST_F(SceneLoaderTest, AButtonMayCarryALabelForAScreenReaderAndTheFaceOfASwitch) {
  ASSERT_EQ(load(withButtonKeys(R"("label": "{../Baslik}: {}", "switchOn": false)")), std::nullopt);
  const Button* b = engine->find("/Canvas/Panel/Devam")->button();
  EXPECT_EQ(b->label, "{../Baslik}: {}");
  EXPECT_EQ(b->switchOn, false);
}

struct BadScene {
  const char* name;
  std::string json;
  const char* message;  // the whole message after "scene.json: "
};

TEST_F(SceneLoaderTest, RefusesABadSceneNamingTheObjectAndTheKeyAndLoadsNothing) {
  const std::string f = kFields;
  const BadScene cases[] = {
      {"unknown type", sceneWith(f).replace(sceneWith(f).find("\"Helper\""), 8, "\"Yardimci\""),
       "object '/Canvas/Kontrol': key 'components': unknown component type 'Yardimci'"},
      {"unknown field", sceneWith(f + R"(, "fil": "x")"),
       "object '/Canvas/Kontrol': key 'Controller.fil': unknown field"},
      {"missing field", sceneWith(R"("panelGO": "/Canvas/Panel")"),
       "object '/Canvas/Kontrol': key 'Controller.baslikTXT': missing scene field"},
      {"unknown path", sceneWith(std::string(kFields).replace(f.find("/Canvas/Panel\""), 13, "/Canvas/Pano")),
       "object '/Canvas/Kontrol': key 'Controller.panelGO': no object at path '/Canvas/Pano'"},
      {"child index past the end", sceneWith(std::string(kFields).replace(f.find("#0"), 2, "#7")),
       "object '/Canvas/Kontrol': key 'Controller.baslikTXT': no object at path '/Canvas/Panel/#7'"},
      {"field of the wrong widget",
       sceneWith(std::string(kFields).replace(f.find("/Canvas/Panel/#0"), 16, "/Canvas/Panel/Resim")),
       "object '/Canvas/Kontrol': key 'Controller.baslikTXT': object '/Canvas/Panel/Resim' has no Text"},
      {"misspelt key", withButtonKeys(R"("keys": ["1", "Retrun"])"),
       "object '/Canvas/Panel/Devam': key 'button.keys': 'Retrun' is not a key name"},
      {"keys not a list", withButtonKeys(R"("keys": "Return")"),
       "object '/Canvas/Panel/Devam': key 'button.keys': must be an array of key names"},
      {"label naming nothing", withButtonKeys(R"("label": "{../Bas}")"),
       "object '/Canvas/Panel/Devam': key 'button.label': no object at '../Bas'"},
      {"label with a brace left open", withButtonKeys(R"("label": "Geri {")"),
       "object '/Canvas/Panel/Devam': key 'button.label': a '{' without its '}'"},
      {"label with a stray brace", withButtonKeys(R"("label": "Geri }")"),
       "object '/Canvas/Panel/Devam': key 'button.label': a '}' without its '{'"},
      {"label naming an object without a text", withButtonKeys(R"("label": "{../Baslik}: {../Resim}")"),
       "object '/Canvas/Panel/Devam': key 'button.label': '../Resim' has no Text"},
      {"empty label", withButtonKeys(R"("label": "")"),
       "object '/Canvas/Panel/Devam': key 'button.label': must not be empty"},
      {"missing sprite", sceneWith(std::string(kFields).replace(f.find("Ikon/Yildiz"), 11, "Ikon/Ay")),
       "object '/Canvas/Kontrol': key 'Controller.yildiz': no sprite at resource path 'Ikon/Ay'"},
      {"unknown handler", sceneWith(f, R"([{"component": "Controller", "handler": "BTN_Kapat"}])"),
       "object '/Canvas/Panel/Devam': key 'button.onClick[0].handler': unknown handler "
       "'Controller.BTN_Kapat'"},
      {"handler of a type not in the scene", sceneWith(f, R"([{"component": "Yok", "handler": "BTN_Ac"}])"),
       "object '/Canvas/Panel/Devam': key 'button.onClick[0].component': no component of type 'Yok' in the "
       "scene"},
      {"integer for a bool handler",
       sceneWith(f, R"([{"component": "Controller", "handler": "BTN_Ses", "arg": 1}])"),
       "object '/Canvas/Panel/Devam': key 'button.onClick[0].arg': BTN_Ses needs a true/false argument"},
      {"fraction for an int handler",
       sceneWith(f, R"([{"component": "Controller", "handler": "BTN_Sec", "arg": 1.5}])"),
       "object '/Canvas/Panel/Devam': key 'button.onClick[0].arg': BTN_Sec needs an integer argument"},
      {"missing argument", sceneWith(f, R"([{"component": "Controller", "handler": "BTN_Sec"}])"),
       "object '/Canvas/Panel/Devam': key 'button.onClick[0].arg': BTN_Sec needs an integer argument"},
      {"argument for a handler without one",
       sceneWith(f, R"([{"component": "Controller", "handler": "BTN_Ac", "arg": true}])"),
       "object '/Canvas/Panel/Devam': key 'button.onClick[0].arg': BTN_Ac takes no argument"},
      {"SetActive on an unknown path", sceneWith(f, R"([{"object": "/Canvas/Yok", "SetActive": true}])"),
       "object '/Canvas/Panel/Devam': key 'button.onClick[0].object': no object at path '/Canvas/Yok'"},
      {"SetActive with a number", sceneWith(f, R"([{"object": "/Canvas", "SetActive": 1}])"),
       "object '/Canvas/Panel/Devam': key 'button.onClick[0].SetActive': must be true or false"},
      {"two siblings of one name",
       R"({"objects": [{"name": "A", "children": [{"name": "B"}, {"name": "B"}]}]})",
       "object '/A/B': key 'name': two siblings have this name"},
      {"two roots of one name", R"({"objects": [{"name": "A"}, {"name": "A"}]})",
       "object '/A': key 'name': two siblings have this name"},
      {"name that looks like an index", R"({"objects": [{"name": "A", "children": [{"name": "#1"}]}]})",
       "object '/A': key 'name': bad name '#1' (empty, with '/' or starting with '#')"},
      {"unknown object key", R"({"objects": [{"name": "A", "colour": "#FFFFFF"}]})",
       "object '/A': key 'colour': unknown key"},
      {"unknown widget key", R"({"objects": [{"name": "A", "image": {"fil": 1}}]})",
       "object '/A': key 'image.fil': unknown key"},
      {"bad colour", R"({"objects": [{"name": "A", "text": {"color": "red"}}]})",
       "object '/A': key 'text.color': must be a colour #RRGGBB or #RRGGBBAA"},
      {"a size beyond a double", R"({"objects": [{"name": "A", "text": {"size": 1e400}}]})",
       "object '/A': key 'text.size': the number is out of range"},
      {"a size beyond a float", R"({"objects": [{"name": "A", "text": {"size": -1e39}}]})",
       "object '/A': key 'text.size': the number is out of range"},
      {"a rect beyond a double", R"({"objects": [{"name": "A", "rect": [0, 0, 10, 1e99999]}]})",
       "object '/A': key 'rect': the number is out of range"},
      {"bad rect", R"({"objects": [{"name": "A", "rect": [0, 0, 10]}]})",
       "object '/A': key 'rect': must be [x, y, width, height]"},
      {"missing music", R"({"objects": [{"name": "A", "music": {"clip": "Muzik/Yok"}}]})",
       "object '/A': key 'music.clip': no music at resource path 'Muzik/Yok'"},
      {"missing sound", R"({"objects": [{"name": "A", "sound": {"clip": "Efekt/Yok"}}]})",
       "object '/A': key 'sound.clip': no sound at resource path 'Efekt/Yok'"},
      {"missing press sound", R"({"objects": [{"name": "A", "button": {"pressSound": "Efekt/Yok"}}]})",
       "object '/A': key 'button.pressSound': no sound at resource path 'Efekt/Yok'"},
      {"unknown motion key", R"({"objects": [{"name": "A", "motion": {"easeOut": true}}]})",
       "object '/A': key 'motion.easeOut': unknown key"},
      {"pulse on a missing sprite", R"({"objects": [{"name": "A", "motion": {"pulseOnSprite": "Ikon/Ay"}}]})",
       "object '/A': key 'motion.pulseOnSprite': no sprite at resource path 'Ikon/Ay'"},
      {"no objects", R"({"objekts": []})", "key 'objekts': unknown key"},
      {"a root that is not an object", R"({"objects": [3]})",
       "key 'objects': an object must be a JSON object"},
      {"a child that is not an object", R"({"objects": [{"name": "A", "children": ["B"]}]})",
       "object '/A': key 'children': an object must be a JSON object"},
      {"an object without a name", R"({"objects": [{"name": "A", "children": [{"active": true}]}]})",
       "object '/A': key 'name': an object needs a name"},
  };
  for (const BadScene& c : cases) {
    Engine fresh(withAssets(assets));
    const auto scene = loadScene(fresh, registry, c.json, "scene.json");
    ASSERT_FALSE(scene) << c.name;
    EXPECT_EQ(scene.error().message, std::string("scene.json: ") + c.message) << c.name;
    EXPECT_TRUE(fresh.roots().empty()) << c.name << ": nothing is half-loaded";
    EXPECT_TRUE(fresh.componentsInStartOrder().empty()) << c.name;
  }
}

TEST_F(SceneLoaderTest, BadJsonNamesTheLineAndColumn) {
  const auto error = load("{\n  \"objects\": [\n    {\"name\": \"A\",}\n  ]\n}");
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(*error, "scene.json: line 3, column 18: not valid JSON");
}

TEST_F(SceneLoaderTest, RefusesASecondSceneAndAFileThatCannotBeRead) {
  ASSERT_EQ(load(R"({"objects": [{"name": "A"}]})"), std::nullopt);
  EXPECT_EQ(load(R"({"objects": [{"name": "B"}]})"), "scene.json: the engine already holds a scene");
  Engine fresh(EngineConfig{});
  const auto unread = loadSceneFile(fresh, registry, (assets / "yok.json").string());
  ASSERT_FALSE(unread);
  EXPECT_EQ(unread.error().message, (assets / "yok.json").string() + ": cannot be read");
}

// The two halves a browser page runs in separate tasks: each reports its own errors, and together they
// load what loadSceneFile loads.
TEST_F(SceneLoaderTest, ASceneParsedThenBuiltLoadsAsInOneStepAndEachHalfReportsItsErrors) {
  const fs::path file = assets / "scene.json";
  std::ofstream(file) << sceneWith(kFields);
  auto parsed = parseSceneFile(file.string());
  ASSERT_TRUE(parsed);
  EXPECT_TRUE(engine->roots().empty()) << "parsing builds nothing";
  auto built = buildScene(*engine, registry, parsed.value());
  ASSERT_TRUE(built) << built.error().message;
  EXPECT_NE(engine->find("/Canvas/Panel/Baslik"), nullptr);
  EXPECT_EQ(built.value().fields.size(), 6u);

  const auto unread = parseSceneFile((assets / "yok.json").string());
  ASSERT_FALSE(unread);
  EXPECT_EQ(unread.error().message, (assets / "yok.json").string() + ": cannot be read");
  const auto broken = parseScene("{\"objects\": [", "scene.json");
  ASSERT_FALSE(broken);
  EXPECT_NE(broken.error().message.find("not valid JSON"), std::string::npos);

  Engine fresh(withAssets(assets));
  const auto unknownKey = parseScene(R"({"objects": [], "extra": 1})", "scene.json");
  ASSERT_TRUE(unknownKey) << "a key is the builder's to check";
  const auto refused = buildScene(fresh, registry, unknownKey.value());
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error().message, "scene.json: key 'extra': unknown key");
  EXPECT_EQ(buildScene(*engine, registry, parsed.value()).error().message,
            file.string() + ": the engine already holds a scene");
}

// Built a part at a time, as a page's start does: nothing reaches the engine before the last part,
// the result is the whole scene, and an error in a later object stops it with the engine untouched.
TEST_F(SceneLoaderTest, ASceneBuiltInPartsHandsOverNothingUntilTheLastAndStopsAtAnError) {
  const auto parsed = parseScene(sceneWith(kFields), "scene.json");
  ASSERT_TRUE(parsed);
  SceneBuild build(*engine, registry, parsed.value());
  int parts = 1;
  while (build.step()) {
    EXPECT_TRUE(engine->roots().empty()) << "part " << parts;
    ++parts;
  }
  EXPECT_GT(parts, 3);
  auto built = std::move(build).result();
  ASSERT_TRUE(built) << built.error().message;
  EXPECT_NE(engine->find("/Canvas/Panel/Baslik"), nullptr);
  EXPECT_EQ(built.value().fields.size(), 6u);

  Engine fresh(withAssets(assets));
  const auto late = parseScene(
      R"({"objects": [{"name": "A", "children": [{"name": "B"}, {"name": "C", "renk": 1}]}]})", "scene.json");
  ASSERT_TRUE(late);
  SceneBuild broken(fresh, registry, late.value());
  EXPECT_TRUE(broken.step()) << "A";
  EXPECT_TRUE(broken.step()) << "B";
  EXPECT_FALSE(broken.step()) << "C is refused";
  EXPECT_FALSE(broken.step()) << "and nothing follows";
  EXPECT_EQ(std::move(broken).result().error().message, "scene.json: object '/A/C': key 'renk': unknown key");
  EXPECT_TRUE(fresh.roots().empty());
}

}  // namespace
}  // namespace ys
