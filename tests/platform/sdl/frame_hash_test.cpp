// The digest that lets a still screen go undrawn must change with everything a player can see.
#include "platform/sdl/frame_hash.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/engine/engine.h"

namespace ys::sdl {
namespace {

struct Scene {
  Engine engine{EngineConfig{}};
  GameObject* panel;
  GameObject* label;
  GameObject* hidden;

  Scene() {
    GameObject& root = engine.addRoot("Root");
    panel = &root.addChild("Panel");
    panel->setRect({0, 0, 100, 100});
    panel->addImage().sprite.path = "Bar/1";
    panel->addButton();
    label = &panel->addChild("Label");
    label->addText().text = "Soru";
    label->addOutline();
    hidden = &root.addChild("Hidden");
    hidden->setActive(false);
    hidden->addChild("Inside").addText().text = "gizli";
  }
};

TEST(FrameHash, ChangesWithEveryDrawnFieldAndOnlyWithThose) {
  const std::pair<const char*, std::function<void(Scene&)>> seen[] = {
      {"an object hidden", [](Scene& s) { s.label->setActive(false); }},
      {"a hidden object shown", [](Scene& s) { s.hidden->setActive(true); }},
      {"a rectangle",
       [](Scene& s) {
         s.panel->setRect({0, 0, 100, 101});
       }},
      {"a sprite", [](Scene& s) { s.panel->image()->sprite.path = "Bar/2"; }},
      {"an image colour", [](Scene& s) { s.panel->image()->color.a = 0.5f; }},
      {"a fill", [](Scene& s) { s.panel->image()->setFillAmount(0.99f); }},
      {"keeping the aspect", [](Scene& s) { s.panel->image()->preserveAspect = true; }},
      {"a text", [](Scene& s) { s.label->text()->text = "Soru 2"; }},
      {"a text colour", [](Scene& s) { s.label->text()->color.g = 0; }},
      {"a text size", [](Scene& s) { s.label->text()->size = 47; }},
      {"bold", [](Scene& s) { s.label->text()->bold = true; }},
      {"alignment", [](Scene& s) { s.label->text()->align = HAlign::Left; }},
      {"vertical alignment", [](Scene& s) { s.label->text()->valign = VAlign::Top; }},
      {"wrapping", [](Scene& s) { s.label->text()->wrap = false; }},
      {"the outline switched off", [](Scene& s) { s.label->outline()->enabled = false; }},
      {"an outline colour", [](Scene& s) { s.label->outline()->color.r = 1; }},
      {"an outline width", [](Scene& s) { s.label->outline()->width = 2; }},
      {"a button made inactive", [](Scene& s) { s.panel->button()->interactable = false; }},
  };
  for (const auto& [what, change] : seen) {
    Scene s;
    const std::uint64_t before = hashDrawableState(s.engine);
    EXPECT_EQ(hashDrawableState(s.engine), before) << "nothing changed";
    change(s);
    EXPECT_NE(hashDrawableState(s.engine), before) << what;
  }

  // What nobody sees leaves the screen as it is.
  Scene s;
  const std::uint64_t before = hashDrawableState(s.engine);
  s.hidden->child(0)->text()->text = "hâlâ gizli";
  s.engine.frame(1.0 / 60);
  EXPECT_EQ(hashDrawableState(s.engine), before);
}

}  // namespace
}  // namespace ys::sdl
