// What a frame shows, as the list every front end paints: order, what is left out, dimming, fills,
// colour runs and outlines.
#include "platform/render/draw_list.h"

#include <gtest/gtest.h>

#include "platform/engine/engine.h"

namespace ys::render {
namespace {

const Color kWhite{1, 1, 1, 1};
const Color kInk{0.1f, 0.1f, 0.1f, 1};
const Color kOrange = Color::fromBytes(0xFF, 0x60, 0x00);

// One row of the expected list: an image by its sprite ("" a plain rectangle), or a text by its runs.
struct Expected {
  float x;  // the item's rectangle's left edge tells the objects apart
  bool dimmed;
  std::string sprite;
  float fill;
  std::vector<ColourRun> runs;
  std::optional<float> outlineWidth;
};

TEST(DrawList, ShowsWhatIsActiveInDrawingOrderWithDimmingRunsAndOutlines) {
  Engine engine{EngineConfig{}};
  GameObject& root = engine.addRoot("Root");
  root.setRect({0, 0, 1080, 1920});
  root.addImage().color = kInk;

  GameObject& button = root.addChild("Button");  // cannot be pressed: it and all under it dimmed
  button.setRect({10, 100, 500, 120});
  Image& bar = button.addImage();
  bar.sprite.path = "Bar/1";
  bar.setFillAmount(0.25f);
  button.addButton().interactable = false;
  GameObject& label = button.addChild("Label");
  label.setRect({20, 100, 480, 120});
  Text& text = label.addText();
  text.text = "<color=#FF6000>A: </color>Ankara";
  text.color = kWhite;
  label.addOutline().width = 4;

  GameObject& hidden = root.addChild("Hidden");  // nothing under a hidden object shows
  hidden.setRect({30, 0, 10, 10});
  hidden.addImage();
  hidden.setActive(false);
  hidden.addChild("Under").addText().text = "gizli";

  GameObject& drained = root.addChild("Drained");  // a fill of 0 shows nothing
  drained.setRect({40, 0, 10, 10});
  drained.addImage().setFillAmount(0);
  GameObject& flat = root.addChild("Flat");  // nor does an image without area
  flat.setRect({50, 0, 0, 10});
  flat.addImage();
  GameObject& blank = root.addChild("Blank");  // nor a text of only tags
  blank.setRect({60, 0, 10, 10});
  blank.addText().text = "<color=#00FF00></color>";

  GameObject& caption = root.addChild("Caption");  // an outline switched off is no outline
  caption.setRect({70, 1800, 900, 100});
  caption.addText().text = "Soru 3";
  caption.text()->color = kInk;
  caption.addOutline().enabled = false;
  caption.addImage().color = kOrange;  // the image goes under the text of its object

  const Expected expected[] = {
      {0, false, "", 1, {}, {}},
      {10, true, "Bar/1", 0.25f, {}, {}},
      {20, true, "", 0, {{"A: ", kOrange}, {"Ankara", kWhite}}, 4.0f},
      {70, false, "", 1, {}, {}},
      {70, false, "", 0, {{"Soru 3", kInk}}, {}},
  };
  const DrawList list = buildDrawList(engine);
  ASSERT_EQ(list.items.size(), std::size(expected));
  for (std::size_t i = 0; i < list.items.size(); ++i) {
    SCOPED_TRACE("item " + std::to_string(i));
    const DrawItem& item = list.items[i];
    const Expected& e = expected[i];
    EXPECT_EQ(item.rect.x, e.x);
    EXPECT_EQ(item.dimmed, e.dimmed);
    if (e.runs.empty()) {
      const auto* img = std::get_if<ImageItem>(&item.content);
      ASSERT_NE(img, nullptr);
      EXPECT_EQ(img->sprite, e.sprite);
      EXPECT_FLOAT_EQ(img->fillAmount, e.fill);
    } else {
      const auto* txt = std::get_if<TextItem>(&item.content);
      ASSERT_NE(txt, nullptr);
      EXPECT_EQ(txt->runs, e.runs);
      EXPECT_EQ(txt->outline.has_value(), e.outlineWidth.has_value());
      if (txt->outline && e.outlineWidth) {
        EXPECT_FLOAT_EQ(txt->outline->width, *e.outlineWidth);
      }
    }
  }
}

TEST(DrawList, DimmedColoursGoThroughTheDimmingTint) {
  EXPECT_EQ(shownColor(kOrange, false), kOrange);
  const Color dim = shownColor(kWhite, true);
  EXPECT_EQ(dim, kDimmedTint);
}

// An easing object carries what is under it: a child is drawn at the same scale and fade, moved
// towards the object's centre, so the whole pop-up grows as one.
TEST(DrawList, AnObjectsMotionScalesAndFadesItAndWhatIsUnderItAboutItsCentre) {
  Engine engine{EngineConfig{}};
  GameObject& popUp = engine.addRoot("PopUp");
  popUp.setRect({100, 100, 800, 800});  // centre (500, 500)
  popUp.addImage();
  popUp.addMotion().easeIn = true;
  GameObject& corner = popUp.addChild("Corner");
  corner.setRect({100, 100, 200, 100});  // centre (200, 150)
  corner.addImage();
  engine.frame(1.0 / 60);
  engine.frame(1.0 / 60);

  const DrawList list = buildDrawList(engine);
  ASSERT_EQ(list.items.size(), 2u);
  const DrawItem& card = list.items[0];
  const DrawItem& child = list.items[1];
  const Pose pose = engine.motion().poseOf(popUp);
  ASSERT_LT(pose.scale, 1);
  ASSERT_GT(pose.alpha, 0);
  EXPECT_EQ(card.rect, popUp.rect()) << "the card's own centre does not move";
  for (const DrawItem* item : {&card, &child}) {
    EXPECT_FLOAT_EQ(item->scale, pose.scale);
    EXPECT_FLOAT_EQ(item->alpha, pose.alpha);
  }
  EXPECT_EQ(child.rect.w, 200) << "the rectangle keeps its resting size; the scale says how it is drawn";
  EXPECT_FLOAT_EQ(child.rect.x + 100, 500 - 300 * pose.scale);
  EXPECT_FLOAT_EQ(child.rect.y + 50, 500 - 350 * pose.scale);
  EXPECT_FLOAT_EQ(drawnRect(child).w, 200 * pose.scale);

  engine.setReducedMotion(true);
  const DrawList still = buildDrawList(engine);
  EXPECT_EQ(still.items[1].rect, corner.rect());
  EXPECT_EQ(still.items[1].scale, 1);
  EXPECT_EQ(still.items[1].alpha, 1);
}

}  // namespace
}  // namespace ys::render
