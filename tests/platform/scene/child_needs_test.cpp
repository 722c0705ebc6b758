// A component declares the children it reaches by position under its object fields; the loader refuses
// a scene that lacks one with a message naming the object, the key and what is missing, and loads
// nothing of it.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/scene/registry.h"
#include "platform/scene/scene_loader.h"

namespace ys {
namespace {

struct Pano : Component {
  GameObject* panelGO = nullptr;
  GameObject* listeGO = nullptr;
  std::string etiket;
  void start() override { ++started; }
  static inline int started = 0;
};

ComponentRegistry makeRegistry() {
  ComponentRegistry r;
  ComponentType<Pano>(r, "Pano")
      .field("panelGO", &Pano::panelGO)
      .field("listeGO", &Pano::listeGO)
      .field("etiket", &Pano::etiket)
      .needs("panelGO", {""}, {Widget::Image})
      .needs("panelGO", {"#0", "Alt/#0"})
      .needs("panelGO", {"#1/#0"}, {Widget::Text, Widget::Outline})
      .needsUnderEveryChild("listeGO", {"#0"}, {Widget::Button});
  return r;
}

// The scene every case breaks in one place: the widgets of /Kok/Panel, its children before Alt, the
// widgets of Alt's child and the children of /Kok/Liste.
std::string sceneWith(const std::string& panelImage = R"("image": {}, )",
                      const std::string& first = R"({"name": "Ilk"}, )",
                      const std::string& line = R"("text": {}, "outline": {})",
                      const std::string& liste = R"({"name": "A", "children": [{"name": "B", "button": {}}]},
                                                    {"name": "C", "children": [{"name": "D", "button": {}}]})") {
  return R"({"objects": [{"name": "Kok", "children": [
    {"name": "Panel", )" +
         panelImage + R"("children": [)" + first + R"(
      {"name": "Alt", "children": [{"name": "Satir", )" +
         line + R"(}]}]},
    {"name": "Liste", "children": [)" +
         liste + R"(]},
    {"name": "Kontrol", "components": [{"type": "Pano", "fields": {
      "panelGO": "/Kok/Panel", "listeGO": "/Kok/Liste"}}]}
  ]}]})";
}

TEST(ChildNeeds, ASceneThatHoldsEveryNeedLoadsAndStarts) {
  const ComponentRegistry registry = makeRegistry();
  for (const std::string& liste :
       {std::string(), std::string(R"({"name": "A", "children": [{"name": "B", "button": {}}]})")}) {
    Engine engine{EngineConfig{}};
    engine.log().setEcho(false);
    const auto loaded = loadScene(
        engine, registry,
        sceneWith(R"("image": {}, )", R"({"name": "Ilk"}, )", R"("text": {}, "outline": {})", liste),
        "scene.json");
    ASSERT_TRUE(loaded) << loaded.error().message << ": a list of "
                        << (liste.empty() ? "no entries needs nothing" : "one entry");
    Pano::started = 0;
    engine.start();
    EXPECT_EQ(Pano::started, 1);
  }
}

TEST(ChildNeeds, AMissingChildOrWidgetIsNamedAndNothingIsLoaded) {
  const ComponentRegistry registry = makeRegistry();
  const std::string key = "scene.json: object '/Kok/Kontrol': key 'Pano.";
  const struct {
    const char* name;
    std::string json;
    std::string message;
  } cases[] = {
      {"the object itself lacks its widget", sceneWith(""), key + "panelGO': '/Kok/Panel' has no Image"},
      {"a child position past the end", sceneWith(R"("image": {}, )", ""),
       key + "panelGO': '/Kok/Panel' has no child #1/#0 with a Text and an Outline"},
      {"a child without both widgets",
       sceneWith(R"("image": {}, )", R"({"name": "Ilk"}, )", R"("active": true)"),
       key + "panelGO': '/Kok/Panel' has no child #1/#0 with a Text and an Outline"},
      {"a child without one of the widgets",
       sceneWith(R"("image": {}, )", R"({"name": "Ilk"}, )", R"("text": {})"),
       key + "panelGO': '/Kok/Panel' has no child #1/#0 with an Outline"},
      {"the second of every child lacks the layout",
       sceneWith(
           R"("image": {}, )", R"({"name": "Ilk"}, )", R"("text": {}, "outline": {})",
           R"({"name": "A", "children": [{"name": "B", "button": {}}]}, {"name": "C", "children": [{"name": "D"}]})"),
       key + "listeGO': '/Kok/Liste' has no child #1/#0 with a Button"},
      {"a child of the list without children",
       sceneWith(R"("image": {}, )", R"({"name": "Ilk"}, )", R"("text": {}, "outline": {})",
                 R"({"name": "A"})"),
       key + "listeGO': '/Kok/Liste' has no child #0/#0 with a Button"},
  };
  for (const auto& c : cases) {
    Engine engine{EngineConfig{}};
    engine.log().setEcho(false);
    const auto loaded = loadScene(engine, registry, c.json, "scene.json");
    ASSERT_FALSE(loaded) << c.name;
    EXPECT_EQ(loaded.error().message, c.message) << c.name;
    EXPECT_TRUE(engine.roots().empty()) << c.name << ": nothing is half-loaded";
    EXPECT_TRUE(engine.componentsInStartOrder().empty()) << c.name;
  }
}

TEST(ChildNeeds, AMalformedDeclarationIsAProgrammingError) {
  ComponentRegistry r;
  ComponentType<Pano> pano(r, "Pano");
  pano.field("panelGO", &Pano::panelGO).field("etiket", &Pano::etiket);
  EXPECT_THROW(pano.needs("listeGO", {"#0"}), std::logic_error) << "a field not declared yet";
  EXPECT_THROW(pano.needs("etiket", {"#0"}), std::logic_error) << "a field that holds no object";
  EXPECT_THROW(pano.needs("panelGO", {"#x"}), std::logic_error);
  EXPECT_THROW(pano.needs("panelGO", {"#1//#0"}), std::logic_error);
  EXPECT_THROW(pano.needs("panelGO", {""}), std::logic_error) << "the object itself with no widget";
  EXPECT_TRUE(r.find("Pano")->field("panelGO")->needs.empty());
}

}  // namespace
}  // namespace ys
