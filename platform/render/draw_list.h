#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/engine/color.h"
#include "platform/engine/rect.h"
#include "platform/engine/widgets.h"

namespace ys {
class Engine;
}

namespace ys::render {

// What one frame shows, as plain data in drawing order: every front end paints this and nothing
// else, so the rules of what shows (hidden objects, dimming, colour runs, outlines) live in one place.
// Geometry is in reference coordinates (1080 x 1920); a front end maps it with a Letterbox.

/// How an image's fill amount cuts it. Only a cut from the left edge exists so far.
enum class FillMethod { Horizontal };

/// A sprite, or with no sprite a plain rectangle of its colour.
struct ImageItem {
  std::string sprite;  // resource path ("StabilBarlar/3"); empty for a plain rectangle
  Color color;         // multiplies the sprite's pixels, or is the rectangle's colour
  FillMethod fillMethod = FillMethod::Horizontal;
  float fillAmount = 1;         // the share that shows, above 0 and at most 1
  bool preserveAspect = false;  // the sprite keeps its proportions, centred in the rectangle
};

/// A piece of text in one colour: the rich text's tags already resolved against the widget's colour.
struct ColourRun {
  std::string text;
  Color color;
  bool operator==(const ColourRun&) const = default;
};

struct TextOutline {
  Color color;
  float width = 0;  // reference pixels, above 0
};

/// A text laid out in the item's rectangle: wrapped in its width when `wrap`, aligned in it.
struct TextItem {
  std::vector<ColourRun> runs;  // in reading order, never empty; '\n' breaks a line
  float size = 0;               // font size in reference pixels
  bool bold = false;
  HAlign align = HAlign::Center;
  VAlign valign = VAlign::Middle;
  bool wrap = true;
  std::optional<TextOutline> outline;  // drawn under every run's glyphs
};

/// The ring around the control that the keyboard's or gamepad's focus stands on: a band of `color`
/// `width` wide just inside the item's rectangle, edged on both sides by `edge` so that it reads on
/// light and dark screens alike. Drawn last, over everything.
struct FocusRingItem {
  Color color;
  Color edge;
  float width = 0;  // reference pixels of the whole band, edges included
};

/// One thing drawn.
struct DrawItem {
  Rect rect;            // reference coordinates, at the item's resting size
  bool dimmed = false;  // under a button that cannot be pressed: drawn through kDimmedTint
  std::variant<ImageItem, TextItem, FocusRingItem> content;
  // Motion: the item is drawn scaled by `scale` about the centre of `rect` (text, outline and all),
  // with every colour's alpha multiplied by `alpha`. An object's motion carries what is under it
  // along, so `rect` is already moved to where its ancestors' scaling puts it.
  float scale = 1;
  float alpha = 1;
};

/// Where `item` covers the screen: its rectangle scaled by its `scale` about its centre.
Rect drawnRect(const DrawItem& item);

/// How far the focus ring stands outside the focused control, and how wide it is.
inline constexpr float kFocusRingGap = 6, kFocusRingWidth = 14;

/// Whether the item is an image over the whole reference layout (a base colour, a background, a
/// pop-up's shade): a front end draws it over the bars around the layout too, at Letterbox::cover.
bool fillsLayout(const DrawItem& item);

/// The frame: items back to front.
struct DrawList {
  std::vector<DrawItem> items;
};

/// What a dimmed item's colours are multiplied by: greyed and see-through.
inline constexpr Color kDimmedTint{0.78f, 0.78f, 0.78f, 0.5f};

/// A colour as it is drawn: through kDimmedTint when dimmed.
Color shownColor(const Color& c, bool dimmed);

/// What the engine's scene shows now: objects active in the hierarchy, depth first, a parent before
/// its children; images that show nothing (no fill, no area) and texts without a
/// character are left out. The focus ring, while the keys' focus shows, comes last.
DrawList buildDrawList(const Engine& engine);
/// The same into `list`, reusing the memory of the frame it held: a front end that builds a list
/// every frame keeps one.
void buildDrawList(const Engine& engine, DrawList& list);

}  // namespace ys::render
