// What the offscreen front end draws, checked pixel by pixel in its screenshots.
#include "sdl_test_support.h"

#include "platform/render/draw_list.h"
#include "platform/render/letterbox.h"
#include "platform/sdl/scene_painter.h"
#include "platform/sdl/sprite_cache.h"

namespace ys::sdltest {
namespace {

class Drawing : public SdlFixture {};

// The sprite is red on its left half and blue on its right, so a squeezed sprite (only the place cut)
// shows blue in the left half and a stretched one (only the sprite cut) shows no black.
struct FillCase {
  const char* sprite;
  float fill;
  Rgb left, right;
};

TEST_F(Drawing, HorizontalFillCutsSpriteAndPlaceAlike) {
  const FillCase cases[] = {
      {"sprites/red_blue", 1.0f, kRed, kBlue},
      {"sprites/red_blue", 0.5f, kRed, kBlackRgb},
      {"sprites/red_blue", 0.0f, kBlackRgb, kBlackRgb},
      {"sprites/red_blue_raster", 1.0f, kRed, kBlue},  // a PNG
      {"sprites/red_blue_raster", 0.5f, kRed, kBlackRgb},
  };
  open();
  GameObject& root = engine_.addRoot("Root");
  root.setRect({0, 0, 1080, 1920});
  GameObject& bar = root.addChild("Bar");
  bar.setRect({100, 200, 400, 200});
  Image& img = bar.addImage();
  for (const FillCase& c : cases) {
    SCOPED_TRACE(std::string(c.sprite) + " fill " + std::to_string(c.fill));
    img.sprite = engine_.resources().loadSprite(c.sprite);
    ASSERT_FALSE(img.sprite.empty());
    img.setFillAmount(c.fill);
    const Picture shot = shoot();
    ASSERT_TRUE(shot.loaded());
    EXPECT_EQ(shot.count(c.left, 100, 200, 300, 400), 200 * 200);
    EXPECT_EQ(shot.count(c.right, 300, 200, 500, 400), 200 * 200);
    // Nothing spills out of the rectangle.
    EXPECT_EQ(shot.count(kBlackRgb, 0, 190, 1080, 200), 1080 * 10);
    EXPECT_EQ(shot.count(kBlackRgb, 500, 200, 520, 400), 20 * 200);
  }
}

// A broken scene may draw a sprite far larger than the screen: only what shows of it is rasterised,
// in a texture no larger than the screen, and drawn as that part of the sprite. The sprite's edge
// between red and blue is put at x = 540, the middle of the screen.
TEST_F(Drawing, SpriteFarLargerThanTheScreenIsRasterisedOnlyWhereItShows) {
  open();
  constexpr int kW = 200000, kH = 300000;
  {
    sdl::SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_ARGB8888));
    ASSERT_NE(target, nullptr);
    sdl::RendererPtr renderer(SDL_CreateSoftwareRenderer(target.get()));
    ASSERT_NE(renderer, nullptr);
    sdl::SpriteCache cache(renderer.get());
    const SDL_Rect visible{kW / 2 - 540, kH / 2 - 960, 1080, 1920};
    for (const sdl::SpriteFit fit : {sdl::SpriteFit::Stretch, sdl::SpriteFit::Keep}) {
      const sdl::SpriteTexture sprite =
          cache.texture(kTestData + "/sprites/red_blue.svg", kW, kH, fit, visible, true);
      ASSERT_NE(sprite.texture, nullptr);
      int tw = 0, th = 0;
      SDL_QueryTexture(sprite.texture, nullptr, nullptr, &tw, &th);
      EXPECT_LE(tw, 1080);
      EXPECT_LE(th, 1920);
      EXPECT_EQ(sprite.fullW, kW);
      EXPECT_EQ(sprite.fullH, fit == sdl::SpriteFit::Keep ? kW / 2 : kH);
    }
    cache.endFrame();
  }

  GameObject& root = engine_.addRoot("Root");
  GameObject& huge = root.addChild("Huge");
  huge.setRect({540.0f - kW / 2, -kH / 2.0f, kW, kH});
  Image& img = huge.addImage();
  img.sprite = engine_.resources().loadSprite("sprites/red_blue");
  ASSERT_FALSE(img.sprite.empty());
  for (const bool keep : {false, true}) {
    img.preserveAspect = keep;
    img.setFillAmount(1.0f);
    const Picture shot = shoot();
    ASSERT_TRUE(shot.loaded());
    EXPECT_EQ(shot.count(kRed, 0, 0, 536, 1920), 536 * 1920) << keep;
    EXPECT_EQ(shot.count(kBlue, 544, 0, 1080, 1920), 536 * 1920) << keep;
    // The fill cuts the whole sprite in half, which is at the same edge.
    img.setFillAmount(0.5f);
    const Picture half = shoot("half.png");
    EXPECT_EQ(half.count(kRed, 0, 0, 536, 1920), 536 * 1920) << keep;
    EXPECT_EQ(half.count(kBlackRgb, 544, 0, 1080, 1920), 536 * 1920) << keep;
  }
}

GameObject& label(GameObject& parent, const std::string& text, Color color = {1, 1, 1, 1}) {
  GameObject& o = parent.addChild("Label");
  o.setRect({40, 800, 1000, 300});
  Text& t = o.addText();
  t.text = text;
  t.color = color;
  t.size = 90;
  t.bold = true;
  return o;
}

TEST_F(Drawing, ColourTagPaintsItsRunAndTheRestTakesTheWidgetColour) {
  open();
  GameObject& root = engine_.addRoot("Root");
  label(root, "Bir <color=#00FF00>yeşil</color> ağaç");
  const Picture shot = shoot();
  ASSERT_TRUE(shot.loaded());
  EXPECT_GT(shot.count(kGreen, 40, 800, 1040, 1100), 500);
  EXPECT_GT(shot.count(kWhite, 40, 800, 1040, 1100), 500);
  // The green run sits between the two white words, on the one line of the centred text.
  int firstGreen = -1, lastGreen = -1, firstWhite = -1, lastWhite = -1;
  for (int x = 0; x < shot.width(); ++x)
    for (int y = 800; y < 1100; ++y) {
      if (shot.at(x, y) == kGreen) (firstGreen < 0 ? firstGreen : lastGreen) = x;
      if (shot.at(x, y) == kWhite) (firstWhite < 0 ? firstWhite : lastWhite) = x;
    }
  EXPECT_LT(firstWhite, firstGreen);
  EXPECT_GT(lastWhite, lastGreen);

  // A tag's alpha fades its run: half-transparent green over black.
  label(root, "<color=#00FF0080>soluk</color>").setRect({40, 1200, 1000, 300});
  EXPECT_GT(shoot("faded.png").count(Rgb{0, 127, 0}, 40, 1200, 1040, 1500), 500);
}

TEST_F(Drawing, EveryTurkishLetterHasGlyphs) {
  open();
  GameObject& root = engine_.addRoot("Root");
  GameObject& text = label(root, "");
  // A letter that the font lacks comes out as the same empty box (as the last, which DejaVu
  // lacks): each must draw a shape of its own.
  std::vector<int> inkOf;
  for (const char* letter : {"ç", "ğ", "ı", "İ", "ö", "ş", "ü", "Ç", "Ğ", "Ö", "Ş", "Ü", "中"}) {
    text.text()->text = letter;
    inkOf.push_back(shoot().count(kWhite, 40, 800, 1040, 1100));
    EXPECT_GT(inkOf.back(), 50) << letter;
  }
  for (std::size_t i = 0; i + 1 < inkOf.size(); ++i) EXPECT_NE(inkOf[i], inkOf.back()) << "letter " << i;
}

TEST_F(Drawing, OutlineIsDrawnBehindTheGlyphsInItsColour) {
  open();
  GameObject& root = engine_.addRoot("Root");
  GameObject& text = label(root, "Soru 7");
  Outline& outline = text.addOutline();
  outline.color = {1, 0, 0, 1};
  outline.width = 4;

  outline.enabled = false;
  const Picture plain = shoot("plain.png");
  outline.enabled = true;
  const Picture outlined = shoot("outlined.png");
  ASSERT_TRUE(plain.loaded() && outlined.loaded());
  EXPECT_EQ(plain.count(kRed), 0);
  EXPECT_GT(outlined.count(kRed), 1000);
  // The glyphs stay on top: the outline only adds a rim around them.
  const int whitePlain = plain.count(kWhite), whiteOutlined = outlined.count(kWhite);
  EXPECT_GT(whiteOutlined, whitePlain * 8 / 10);
}

TEST_F(Drawing, ChildrenCoverParentsAndHiddenObjectsAreNotDrawn) {
  open();
  GameObject& root = engine_.addRoot("Root");
  GameObject& parent = box(root, "Parent", {0, 0, 400, 400}, {1, 0, 0, 1});
  box(parent, "Child", {200, 200, 400, 400}, {0, 0, 1, 1});
  GameObject& hidden = box(root, "Hidden", {700, 0, 300, 300}, {0, 1, 0, 1});
  box(hidden, "UnderHidden", {700, 500, 300, 300}, {0, 1, 0, 1});
  hidden.setActive(false);

  const Picture shot = shoot();
  EXPECT_EQ(shot.at(100, 100), kRed);
  EXPECT_EQ(shot.at(300, 300), kBlue);  // the child is drawn after its parent
  EXPECT_EQ(shot.at(500, 500), kBlue);
  EXPECT_EQ(shot.count(kGreen), 0);
}

TEST_F(Drawing, TransparentPartsOfASpriteShowWhatIsUnderIt) {
  open();
  GameObject& root = engine_.addRoot("Root");
  for (const auto& [name, x] :
       {std::pair{"sprites/rounded_bar", 0.0f}, std::pair{"sprites/white_square", 600.0f}}) {
    GameObject& under = box(root, "Under", {x, 0, 300, 300}, {0, 0, 1, 1});
    GameObject& sprite = under.addChild("Sprite");
    sprite.setRect({x, 0, 300, 300});
    sprite.addImage().sprite = engine_.resources().loadSprite(name);
  }
  const Picture shot = shoot();
  EXPECT_EQ(shot.at(1, 1), kBlue);                    // the bar's rounded corner
  EXPECT_NE(shot.at(150, 150), kBlue);                // the bar itself
  EXPECT_EQ(shot.count(kBlue, 600, 0, 900, 300), 0);  // an opaque square covers all
}

// Each frame is drawn whole: nothing of the one before shows through, however the first object of
// the new one covers the screen.
TEST_F(Drawing, NothingOfTheFrameBeforeRemains) {
  open();
  GameObject& root = engine_.addRoot("Root");
  GameObject& background = box(root, "Background", {0, 0, 1080, 1920}, {1, 0, 0, 1});
  GameObject& sprite = root.addChild("Sprite");
  sprite.setRect({0, 0, 1080, 1920});
  Image& square = sprite.addImage();
  square.sprite = engine_.resources().loadSprite("sprites/white_square");
  sprite.setActive(false);
  EXPECT_EQ(shoot().count(kRed), 1080 * 1920);

  background.setRect({0, 0, 540, 1920});
  EXPECT_EQ(shoot().count(kBlackRgb, 540, 0, 1080, 1920), 540 * 1920) << "shrunk";
  background.setRect({0, 0, 1080, 1920});
  background.image()->color.a = 0.5f;
  EXPECT_EQ(shoot().at(700, 700), (Rgb{128, 0, 0})) << "see-through, over black";
  background.setActive(false);
  sprite.setActive(true);
  EXPECT_EQ(shoot().count(kWhite), 1080 * 1920) << "an opaque sprite over all";
  square.setFillAmount(0.5f);
  EXPECT_EQ(shoot().count(kBlackRgb, 540, 0, 1080, 1920), 540 * 1920) << "the sprite filled to half";
  sprite.setActive(false);
  EXPECT_EQ(shoot().count(kBlackRgb), 1080 * 1920) << "nothing to draw";
}

TEST_F(Drawing, ButtonThatCannotBePressedIsDimmedWithWhatIsOnIt) {
  open();
  GameObject& root = engine_.addRoot("Root");
  GameObject& button = box(root, "Button", {0, 0, 500, 300}, {1, 1, 1, 1});
  button.addButton();
  box(button, "Icon", {500, 0, 300, 300}, {1, 1, 1, 1});  // beside it, so each shows alone

  const Picture live = shoot("live.png");
  button.button()->interactable = false;
  const Picture dimmed = shoot("dimmed.png");
  for (const auto& [x, y] : {std::pair{250, 150}, std::pair{650, 150}}) {
    EXPECT_EQ(live.at(x, y), kWhite);
    const Rgb d = dimmed.at(x, y);
    EXPECT_LT(d.r, 160);
    EXPECT_GT(d.r, 40);
    EXPECT_EQ(d.r, d.g);
    EXPECT_EQ(d.g, d.b);
  }
}

TEST_F(Drawing, WindowScreenshotIsTheReferenceFrameWhateverTheWindowSize) {
  open(300, 700);
  GameObject& root = engine_.addRoot("Root");
  box(root, "Corner", {1000, 1800, 80, 120}, {0, 0, 1, 1});
  frontEnd_->present(engine_, true);
  const Picture shot = shoot();
  ASSERT_TRUE(shot.loaded());
  EXPECT_EQ(shot.width(), 1080);
  EXPECT_EQ(shot.height(), 1920);
  EXPECT_EQ(shot.count(kBlue), 80 * 120);
  EXPECT_EQ(shot.at(1079, 1919), kBlue);
}

// A window wider than the layout: what covers the whole layout (here a red base) fills the bars at
// its sides too, and the layout's own drawing stays inside its frame.
TEST_F(Drawing, WhatCoversTheLayoutFillsTheBarsAroundIt) {
  open();
  GameObject& root = engine_.addRoot("Root");
  root.setRect({0, 0, 1080, 1920});
  box(root, "Base", {0, 0, 1080, 1920}, {1, 0, 0, 1});
  box(root, "Corner", {0, 0, 540, 960}, {0, 0, 1, 1});
  constexpr int kW = 400, kH = 300;
  sdl::SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888));
  ASSERT_NE(target, nullptr);
  sdl::RendererPtr renderer(SDL_CreateSoftwareRenderer(target.get()));
  ASSERT_NE(renderer, nullptr);
  const render::Letterbox frame(kW, kH);
  {
    sdl::ScenePainter painter(renderer.get(), kTestData);
    painter.paint(render::buildDrawList(engine_), engine_.resources(), frame, true);
  }
  SDL_RenderPresent(renderer.get());
  const auto at = [&](int x, int y) {
    const auto* row = static_cast<const std::uint8_t*>(target->pixels) + y * target->pitch;
    const std::uint32_t p = reinterpret_cast<const std::uint32_t*>(row)[x];
    return Rgb{static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF),
               static_cast<int>(p & 0xFF)};
  };
  const render::PixelRect& area = frame.area();
  ASSERT_GT(area.x, 10);
  EXPECT_EQ(at(2, 2), (Rgb{255, 0, 0}));                             // the left bar
  EXPECT_EQ(at(kW - 3, kH - 3), (Rgb{255, 0, 0}));                   // the right bar
  EXPECT_EQ(at(area.x + 2, 2), (Rgb{0, 0, 255}));                    // the layout's corner
  EXPECT_EQ(at(area.x - 2, 2), (Rgb{255, 0, 0}));                    // and nothing of it outside
  EXPECT_EQ(at(area.x + area.w - 2, area.h - 2), (Rgb{255, 0, 0}));  // the base inside the frame
}

TEST_F(Drawing, ScreenshotThatCannotBeWrittenSaysWhere) {
  open();
  const std::string path = (scratch_ / "no such folder" / "shot.png").string();
  const Status shot = frontEnd_->screenshot(engine_, path);
  ASSERT_FALSE(shot);
  // As the headless front end's: the script's screenshot command puts its own name in front.
  EXPECT_EQ(shot.error().message, "cannot write " + path);
}

}  // namespace
}  // namespace ys::sdltest
