#include "draw_list.h"

#include "platform/engine/engine.h"
#include "platform/engine/rich_text.h"

namespace ys::render {

namespace {

Color times(const Color& a, const Color& b) {
  return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

std::optional<ImageItem> imageItem(const Image& img) {
  if (img.fillAmount() <= 0) return std::nullopt;
  ImageItem item;
  item.sprite = img.sprite.path;
  item.color = img.color;
  item.fillAmount = img.fillAmount();
  item.preserveAspect = img.preserveAspect;
  return item;
}

std::optional<TextItem> textItem(const Text& txt, const Outline* outline) {
  TextItem item;
  for (TextRun& run : parseRichText(txt.text))
    item.runs.push_back({std::move(run.text), run.color.value_or(txt.color)});
  if (item.runs.empty()) return std::nullopt;
  item.size = txt.size;
  item.bold = txt.bold;
  item.align = txt.align;
  item.valign = txt.valign;
  item.wrap = txt.wrap;
  if (outline != nullptr && outline->enabled && outline->width > 0)
    item.outline = TextOutline{outline->color, outline->width};
  return item;
}

void addObject(const GameObject& o, bool dimmed, DrawList& list) {
  if (!o.activeSelf()) return;  // and so nothing under it shows either
  dimmed = dimmed || (o.button() != nullptr && !o.button()->interactable);
  const Rect& rect = o.rect();
  if (const Image* img = o.image(); img != nullptr && rect.w > 0 && rect.h > 0)
    if (auto item = imageItem(*img)) list.items.push_back({rect, dimmed, std::move(*item)});
  // A text may overflow its rectangle, so even one without area can show.
  if (const Text* txt = o.text())
    if (auto item = textItem(*txt, o.outline())) list.items.push_back({rect, dimmed, std::move(*item)});
  for (std::size_t i = 0; i < o.childCount(); ++i) addObject(*o.child(i), dimmed, list);
}

}  // namespace

Color shownColor(const Color& c, bool dimmed) {
  return dimmed ? times(c, kDimmedTint) : c;
}

DrawList buildDrawList(const Engine& engine) {
  DrawList list;
  for (const auto& root : engine.roots()) addObject(*root, false, list);
  if (const GameObject* focus = engine.keys().shownFocus()) {
    const Rect& r = focus->rect();
    const float out = kFocusRingGap + kFocusRingWidth;
    // Bright yellow on a near-black edge: neither is a colour the game's screens are made of.
    list.items.push_back(
        {{r.x - out, r.y - out, r.w + 2 * out, r.h + 2 * out},
         false,
         FocusRingItem{Color{1.0f, 0.85f, 0.1f, 1}, Color{0.05f, 0.05f, 0.1f, 1}, kFocusRingWidth}});
  }
  return list;
}

}  // namespace ys::render
