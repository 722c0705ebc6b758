// The controls a screen reader finds: named from their labels or their own texts, switches with their
// state, and only what a tap would reach, in reading order.
#include "platform/render/accessible_controls.h"

#include <gtest/gtest.h>

#include "platform/engine/engine.h"

namespace ys::render {
namespace {

//   /Canvas
//     Kart: Ad "POPÜLER KÜLTÜR", Fiyat "<color=#FF6000>1.000</color>"
//       Ac [100,300]  label "Popüler Kültür, kilitli, açmak için {../Fiyat} altın", text "KİLİDİ AÇ"
//       Baslat [500,300]  label "{../Ad}: {}", texts "BAŞLA" and a hidden "YÜKLENİYOR"
//     Ayarlar [700,100]  an icon, label "Ayarlar"
//     Ses [100,100]  switchOn, text "AÇIK" (the on face), label "Ses"
//     Secenek [100,600]  no label: its texts "A" and "Ottawa\nKanada"
//     Ortulu [500,600]  covered by an overlay drawn after it
struct Screen {
  Screen() {
    GameObject& canvas = engine.addRoot("Canvas");
    canvas.setRect({0, 0, 1080, 1920});
    GameObject& card = canvas.addChild("Kart");
    card.setRect({0, 200, 1080, 300});
    text(card, "Ad", "POPÜLER KÜLTÜR");
    text(card, "Fiyat", "<color=#FF6000>1.000</color>");
    text(button(card, "Ac", {100, 300, 200, 124}, "Popüler Kültür, kilitli, açmak için {../Fiyat} altın"),
         "Etiket", "KİLİDİ AÇ");
    GameObject& start = button(card, "Baslat", {500, 300, 200, 124}, "{../Ad}: {}");
    text(start, "Etiket", "BAŞLA");
    text(start, "Yukleniyor", "YÜKLENİYOR").setActive(false);
    button(canvas, "Ayarlar", {700, 100, 124, 124}, "Ayarlar");
    GameObject& sound = button(canvas, "Ses", {100, 100, 200, 124}, "Ses");
    sound.button()->switchOn = true;
    text(sound, "Metin", "AÇIK");
    GameObject& option = button(canvas, "Secenek", {100, 600, 300, 124}, "");
    text(option, "Harf", "A");
    text(option, "Metin", "Ottawa\nKanada");
    button(canvas, "Ortulu", {500, 600, 300, 124}, "Örtülü");
    GameObject& overlay = canvas.addChild("Ortu");
    overlay.setRect({450, 550, 400, 300});
    overlay.addImage();
  }
  static GameObject& text(GameObject& parent, const std::string& name, const std::string& words) {
    GameObject& o = parent.addChild(name);
    o.setRect(parent.rect());
    o.addText().text = words;
    return o;
  }
  static GameObject& button(GameObject& parent, const std::string& name, Rect r, const std::string& label) {
    GameObject& o = parent.addChild(name);
    o.setRect(r);
    o.addImage();
    o.addButton().label = label;
    return o;
  }

  Engine engine{EngineConfig{}};
};

TEST(AccessibleControls, NamesReachableControlsInReadingOrderWithSwitchesAndTheirState) {
  Screen screen;
  struct Seen {
    std::string name;
    ControlRole role;
    bool checked;
    bool operator==(const Seen&) const = default;
  };
  std::vector<Seen> seen;
  for (const AccessibleControl& c : accessibleControls(screen.engine)) {
    seen.push_back({c.name, c.role, c.checked});
    EXPECT_EQ(c.rect, c.object->rect()) << c.name;
  }
  const std::vector<Seen> expected{
      {"Ses", ControlRole::Switch, true},
      {"Ayarlar", ControlRole::Button, false},
      {"Popüler Kültür, kilitli, açmak için 1.000 altın", ControlRole::Button, false},
      {"POPÜLER KÜLTÜR: BAŞLA", ControlRole::Button, false},
      {"A Ottawa Kanada", ControlRole::Button, false},
  };
  EXPECT_EQ(seen, expected);
}

TEST(AccessibleControls, FollowTheScreenAsItChanges) {
  Screen screen;
  screen.engine.find("/Canvas/Kart")->setActive(false);
  screen.engine.find("/Canvas/Ses")->button()->interactable = false;
  screen.engine.find("/Canvas/Ortu")->setActive(false);
  std::vector<std::string> names;
  for (const AccessibleControl& c : accessibleControls(screen.engine)) names.push_back(c.name);
  EXPECT_EQ(names, (std::vector<std::string>{"Ayarlar", "A Ottawa Kanada", "Örtülü"}));
}

}  // namespace
}  // namespace ys::render
