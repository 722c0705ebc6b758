// Registering a name twice is refused with the name, before any scene is read: a quiet merge would
// let the second table shadow or replace the first.

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "platform/scene/registry.h"

namespace ys {
namespace {

struct Pano : Component {
  GameObject* panelGO = nullptr;
  GameObject* listeGO = nullptr;
  void BTN_Ac() {}
  void BTN_Kapat(int) {}
};

TEST(Registry, ANameGivenTwiceIsRefusedWithTheName) {
  const struct {
    const char* what;
    std::function<void(ComponentRegistry&)> registerTwice;
    std::string message;
  } cases[] = {
      {"component",
       [](ComponentRegistry& r) {
         ComponentType<Pano>(r, "Pano");
         ComponentType<Pano>(r, "Pano");
       },
       "component 'Pano' is registered twice"},
      {"field",
       [](ComponentRegistry& r) {
         ComponentType<Pano>(r, "Pano").field("panelGO", &Pano::panelGO).field("panelGO", &Pano::listeGO);
       },
       "Pano: field 'panelGO' is registered twice"},
      {"handler",
       [](ComponentRegistry& r) {
         ComponentType<Pano>(r, "Pano").handler("BTN_Ac", &Pano::BTN_Ac).handler("BTN_Ac", &Pano::BTN_Kapat);
       },
       "Pano: handler 'BTN_Ac' is registered twice"},
      {"field named as a handler",
       [](ComponentRegistry& r) {
         ComponentType<Pano>(r, "Pano").handler("panelGO", &Pano::BTN_Ac).field("panelGO", &Pano::panelGO);
       },
       "Pano: handler 'panelGO' is registered twice"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ComponentRegistry registry;
    try {
      c.registerTwice(registry);
      ADD_FAILURE() << "accepted";
    } catch (const std::logic_error& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
}

TEST(Registry, DistinctNamesAreAllKept) {
  ComponentRegistry registry;
  ComponentType<Pano>(registry, "Pano")
      .field("panelGO", &Pano::panelGO)
      .field("listeGO", &Pano::listeGO)
      .handler("BTN_Ac", &Pano::BTN_Ac)
      .handler("BTN_Kapat", &Pano::BTN_Kapat);
  ComponentType<Pano>(registry, "IkinciPano");
  const ComponentInfo* pano = registry.find("Pano");
  ASSERT_NE(pano, nullptr);
  EXPECT_NE(pano->field("listeGO"), nullptr);
  EXPECT_NE(pano->handler("BTN_Kapat"), nullptr);
  EXPECT_NE(registry.find("IkinciPano"), nullptr);
}

}  // namespace
}  // namespace ys
