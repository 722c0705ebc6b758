// The digest that lets an unchanged picture go unpainted: equal for lists that paint the same pixels,
// different as soon as anything moves a pixel or changes a colour byte.
#include "platform/render/frame_digest.h"

#include <gtest/gtest.h>

#include <functional>

namespace ys::render {
namespace {

// A countdown line 1000 reference pixels wide and a label, on a screen at half the reference size
// (540 x 960): one device pixel is two reference pixels.
DrawList countdownScreen() {
  DrawList list;
  ImageItem line;
  line.sprite = "SayacLineTuru/1";
  line.fillAmount = 0.5f;
  list.items.push_back({{40, 86, 1000, 36}, false, line});
  TextItem label;
  label.runs = {{"A: ", Color::fromBytes(0xFF, 0x60, 0x00)}, {"Ankara", Color{}}};
  label.size = 48;
  label.outline = TextOutline{Color{0, 0, 0, 1}, 3};
  list.items.push_back({{40, 300, 1000, 120}, false, label});
  return list;
}

ImageItem& line(DrawList& l) {
  return std::get<ImageItem>(l.items[0].content);
}
TextItem& label(DrawList& l) {
  return std::get<TextItem>(l.items[1].content);
}

struct DigestCase {
  const char* what;
  std::function<void(DrawList&)> change;
  bool samePixels;
};

TEST(FrameDigest, SameForWhatPaintsTheSamePixelsAndChangesWithAPixel) {
  const DigestCase cases[] = {
      {"the line drained by a fifth of a device pixel", [](DrawList& l) { line(l).fillAmount -= 0.0004f; },
       true},
      {"the line drained by a device pixel", [](DrawList& l) { line(l).fillAmount -= 0.002f; }, false},
      {"the line moved by a fifth of a device pixel", [](DrawList& l) { l.items[0].rect.y += 0.4f; }, true},
      {"the line moved by a device pixel", [](DrawList& l) { l.items[0].rect.y += 2; }, false},
      {"the line a hundredth of a byte darker", [](DrawList& l) { line(l).color.r -= 0.00004f; }, true},
      {"the line a byte darker", [](DrawList& l) { line(l).color.r -= 1.0f / 255; }, false},
      {"another sprite", [](DrawList& l) { line(l).sprite = "SayacLineTuru/2"; }, false},
      {"the line dimmed", [](DrawList& l) { l.items[0].dimmed = true; }, false},
      {"a text size that rounds to the same pixels", [](DrawList& l) { label(l).size = 48.4f; }, true},
      {"a text a pixel larger", [](DrawList& l) { label(l).size = 50; }, false},
      {"another run text", [](DrawList& l) { label(l).runs[1].text = "Bursa"; }, false},
      {"a run's colour",
       [](DrawList& l) {
         label(l).runs[0].color = Color{0, 0, 1, 1};
       },
       false},
      {"a run boundary moved",
       [](DrawList& l) {
         label(l).runs = {{"A", {}}, {": Ankara", {}}};
       },
       false},
      {"an outline width that rounds the same", [](DrawList& l) { label(l).outline->width = 3.4f; }, true},
      {"the outline off", [](DrawList& l) { label(l).outline.reset(); }, false},
      {"bold", [](DrawList& l) { label(l).bold = true; }, false},
      {"the two items swapped", [](DrawList& l) { std::swap(l.items[0], l.items[1]); }, false},
      {"an item more", [](DrawList& l) { l.items.push_back(l.items[0]); }, false},
  };
  const Letterbox half(540, 960);
  const DrawList base = countdownScreen();
  const std::uint64_t before = digestAtDevicePixels(base, half);
  for (const DigestCase& c : cases) {
    DrawList changed = base;
    c.change(changed);
    EXPECT_EQ(digestAtDevicePixels(changed, half) == before, c.samePixels) << c.what;
  }
}

TEST(FrameDigest, AtFullSizeAPixelIsAReferencePixelAndAMovedLayoutPaintsAgain) {
  DrawList a = countdownScreen(), b = countdownScreen();
  line(b).fillAmount -= 0.0004f;  // 0.4 of a pixel at full size too
  const Letterbox full(1080, 1920);
  EXPECT_EQ(digestAtDevicePixels(a, full), digestAtDevicePixels(b, full));
  line(b).fillAmount -= 0.0008f;  // now past the rounding of the edge
  EXPECT_NE(digestAtDevicePixels(a, full), digestAtDevicePixels(b, full));
  EXPECT_NE(digestAtDevicePixels(a, full), digestAtDevicePixels(a, Letterbox(1080, 2000)));
}

// A sprite that keeps its aspect is cut within a width the list does not know: any change counts.
TEST(FrameDigest, AFittedSpriteRepaintsOnAnyChangeOfItsFill) {
  DrawList a = countdownScreen(), b = countdownScreen();
  line(a).preserveAspect = line(b).preserveAspect = true;
  line(b).fillAmount -= 0.0004f;
  EXPECT_NE(digestAtDevicePixels(a, Letterbox(540, 960)), digestAtDevicePixels(b, Letterbox(540, 960)));
}

}  // namespace
}  // namespace ys::render
