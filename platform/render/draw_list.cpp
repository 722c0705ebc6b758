#include "platform/render/draw_list.h"

#include "platform/engine/engine.h"
#include "platform/engine/rich_text.h"

namespace ys::render {

namespace {

Color times(const Color& a, const Color& b) {
  return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

void add(const GameObject& o, bool dimmed, DrawList& list) {
  if (!o.activeSelf()) return;
  dimmed = dimmed || (o.button() != nullptr && !o.button()->interactable);
  const Rect r = o.rect();
  if (const Image* img = o.image(); img != nullptr && img->fillAmount() > 0 && r.w > 0 && r.h > 0) {
    list.items.push_back({r, dimmed,
                          ImageItem{img->sprite.path, img->color, FillMethod::Horizontal, img->fillAmount(),
                                    img->preserveAspect}});
  }
  if (const Text* txt = o.text(); txt != nullptr && !txt->text.empty()) {
    TextItem t;
    for (const TextRun& run : parseRichText(txt->text))
      t.runs.push_back({run.text, run.color.value_or(txt->color)});
    t.size = txt->size;
    t.bold = txt->bold;
    t.align = txt->align;
    t.valign = txt->valign;
    t.wrap = txt->wrap;
    if (const Outline* ol = o.outline(); ol != nullptr && ol->enabled && ol->width > 0)
      t.outline = TextOutline{ol->color, ol->width};
    if (!t.runs.empty()) list.items.push_back({r, dimmed, std::move(t)});
  }
  for (std::size_t i = 0; i < o.childCount(); ++i) add(*o.child(i), dimmed, list);
}

}  // namespace

Color shownColor(const Color& c, bool dimmed) {
  return dimmed ? times(c, kDimmedTint) : c;
}

DrawList buildDrawList(const Engine& engine) {
  DrawList list;
  for (const auto& root : engine.roots()) add(*root, false, list);
  return list;
}

}  // namespace ys::render
