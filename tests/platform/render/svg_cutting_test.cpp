// Cutting SVG sprites into the documents of their parts: which roots can be cut, what the band and
// window documents say, and the plans of bands and of the part that shows. (That the parts rasterise
// into the same pixels as the whole is shown in the SDL front end's drawing tests.)
#include "platform/render/svg_cutting.h"

#include <gtest/gtest.h>

#include <thread>

namespace ys::render {
namespace {

const std::string kHead = "<?xml version=\"1.0\"?>\n<!-- a sprite -->\n";
const std::string kBody = "<rect width=\"50\" height=\"100\" fill=\"#f00\"/></svg>";

std::string document(const std::string& rootAttributes) {
  return kHead + "<svg xmlns=\"http://www.w3.org/2000/svg\"" + rootAttributes + ">" + kBody;
}

TEST(SvgCutting, OnlyARootThatSaysItsSizePlainlyCanBeCut) {
  struct Case {
    const char* what;
    std::string svg;
    bool cuttable;
  };
  const Case cases[] = {
      {"a size", document(R"( width="100" height="200")"), true},
      {"a size in px and a viewBox of its shape, with commas",
       document(R"( width="100px" height='200px' viewBox="0,0,50,100")"), true},
      {"no root", "<rect/>", false},
      {"a root closed on itself", kHead + R"(<svg width="100" height="200"/>)", false},
      {"no height", document(R"( width="100")"), false},
      {"a size in per cent", document(R"( width="100%" height="200")"), false},
      {"a size in other units", document(R"( width="10em" height="200")"), false},
      {"a size of nothing", document(R"( width="0" height="200")"), false},
      {"a viewBox of another shape", document(R"( width="100" height="200" viewBox="0 0 100 100")"), false},
      {"a viewBox short of a number", document(R"( width="100" height="200" viewBox="0 0 50")"), false},
      {"its own preserveAspectRatio", document(R"( width="100" height="200" preserveAspectRatio="none")"),
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::optional<CuttableSvg> svg = CuttableSvg::read(c.svg);
    EXPECT_EQ(svg.has_value(), c.cuttable);
    if (svg) {
      EXPECT_EQ(svg->width(), 100);
      EXPECT_EQ(svg->height(), 200);
    }
  }
  EXPECT_TRUE(isSvgFile("assets/sprites/ArkaPlan.svg"));
  EXPECT_FALSE(isSvgFile("assets/sprites/ArkaPlan.png"));
  EXPECT_FALSE(isSvgFile("svg"));
}

TEST(SvgCutting, BandAndWindowDocumentsChangeOnlyTheRootsSize) {
  const std::optional<CuttableSvg> svg =
      CuttableSvg::read(document(R"( id="kok" width="100" height="200" viewBox="0 0 50 100")"));
  ASSERT_TRUE(svg);
  // Rows 50 to 70 of 200 at the same scale: a fifth of the root's 100 user units, a tenth high.
  EXPECT_EQ(svg->band(50, 20), kHead + R"(<svg xmlns="http://www.w3.org/2000/svg" id="kok" width="100")" +
                                   R"( height="20" viewBox="0 25 50 10">)" + kBody);
  EXPECT_EQ(svg->window(10, 20, 30, 40, 3, 4),
            kHead + R"(<svg xmlns="http://www.w3.org/2000/svg" id="kok" width="3" height="4")" +
                R"( viewBox="5 10 15 20" preserveAspectRatio="none">)" + kBody);
}

TEST(SvgCutting, ALargeWholeIsCutIntoBandsThatCoverIt) {
  if (std::thread::hardware_concurrency() < 2) GTEST_SKIP() << "one thread: no bands";
  const std::optional<CuttableSvg> svg = CuttableSvg::read(document(R"( width="100" height="200")"));
  ASSERT_TRUE(svg);
  // Fitted as the rasteriser fits it: the document's shape, 9.6 times as large.
  const std::optional<SvgBands> bands = wholeInBands(*svg, 1080, 1920);
  ASSERT_TRUE(bands);
  EXPECT_EQ(bands->width, 960);
  EXPECT_EQ(bands->height, 1920);
  EXPECT_FALSE(bands->oneBand());
  EXPECT_GE(bands->rowsPerBand, 128);
  EXPECT_EQ(bands->document(bands->rowsPerBand, 96), svg->band(bands->rowsPerBand / 9.6, 10));
  // A small sprite is not worth a thread.
  EXPECT_FALSE(wholeInBands(*svg, 100, 200));
  EXPECT_FALSE(wholeInBands(*svg, 0, 200));
}

TEST(SvgCutting, OnlyThePartThatShowsIsPlanned) {
  const std::optional<CuttableSvg> svg = CuttableSvg::read(document(R"( width="100" height="200")"));
  ASSERT_TRUE(svg);
  // Its shape kept in 2000 x 2000: 1000 x 2000, centred 500 px from the left.
  std::optional<SvgPartPlan> plan = partOnly(*svg, 2000, 2000, true, {0, 0, 600, 100}, 1, 4096);
  ASSERT_TRUE(plan);
  EXPECT_EQ(plan->fullW, 1000);
  EXPECT_EQ(plan->fullH, 2000);
  ASSERT_TRUE(plan->part);
  EXPECT_EQ(*plan->part, (PixelRect{0, 0, 100, 100}));
  EXPECT_EQ(plan->pixels.width, 100);
  EXPECT_EQ(plan->pixels.height, 100);
  EXPECT_TRUE(plan->pixels.oneBand());
  EXPECT_EQ(plan->pixels.document(0, 100), svg->window(0, 0, 10, 10, 100, 100));

  // Only the empty margin beside it shows: nothing to make.
  plan = partOnly(*svg, 2000, 2000, true, {0, 0, 400, 100}, 1, 4096);
  ASSERT_TRUE(plan);
  EXPECT_FALSE(plan->part);

  // Stretched, the whole is the drawing; coarse and held to the largest side.
  plan = partOnly(*svg, 2000, 2000, false, {-100, -100, 4000, 4000}, 0.5, 500);
  ASSERT_TRUE(plan);
  EXPECT_EQ(plan->fullW, 2000);
  EXPECT_EQ(*plan->part, (PixelRect{0, 0, 2000, 2000}));
  EXPECT_EQ(plan->pixels.width, 500);
  EXPECT_EQ(plan->pixels.height, 500);

  EXPECT_FALSE(partOnly(*svg, 0, 2000, true, {0, 0, 10, 10}, 1, 4096));
}

TEST(SvgCutting, AWholeThatCannotBeCutIsShrunkUnderTheLargestSide) {
  const ShrunkWhole sharp = shrunkWhole(800, 400, 1, 4096);
  EXPECT_EQ(sharp.w, 800);
  EXPECT_EQ(sharp.h, 400);
  const ShrunkWhole held = shrunkWhole(40000, 20000, 1, 1001);
  EXPECT_EQ(held.w, 1000);
  EXPECT_EQ(held.h, 500);
  EXPECT_EQ(held.unshrunk(1000), 40000);
  const ShrunkWhole coarse = shrunkWhole(800, 400, 0.25, 4096);
  EXPECT_EQ(coarse.w, 200);
  EXPECT_EQ(coarse.unshrunk(201), 804);
}

}  // namespace
}  // namespace ys::render
