#include "draw_list.h"

#include "platform/engine/engine.h"
#include "platform/engine/rich_text.h"
#include "platform/render/letterbox.h"

namespace ys::render {

namespace {

Color times(const Color& a, const Color& b) {
  return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// The motion an object passes to what is under it: a point p of the layout is drawn at
// offset + scale * p, and every colour at `alpha` of its own.
struct Placement {
  float offsetX = 0, offsetY = 0, scale = 1, alpha = 1;

  Rect place(const Rect& r) const {
    // The rectangle keeps its size; its centre goes where the placement puts it.
    const float cx = r.x + r.w / 2, cy = r.y + r.h / 2;
    return {offsetX + scale * cx - r.w / 2, offsetY + scale * cy - r.h / 2, r.w, r.h};
  }
  // This placement, then an own scale `s` about the centre (cx, cy) of the layout.
  Placement then(const Pose& pose, float cx, float cy) const {
    if (pose == Pose{}) return *this;
    return {offsetX + scale * (cx - pose.scale * cx), offsetY + scale * (cy - pose.scale * cy),
            scale * pose.scale, alpha * pose.alpha};
  }
};

// The item at `index` of the list being rebuilt, holding content of kind T: last frame's item when
// there is one of that kind, so that its strings keep their memory (most frames repeat the last).
template <class T>
T& reuse(DrawList& list, std::size_t index, const Rect& rect, bool dimmed, const Placement& at) {
  if (index == list.items.size()) list.items.emplace_back();
  DrawItem& item = list.items[index];
  item.rect = at.place(rect);
  item.dimmed = dimmed;
  item.scale = at.scale;
  item.alpha = at.alpha;
  if (!std::holds_alternative<T>(item.content)) item.content.template emplace<T>();
  return std::get<T>(item.content);
}

void setRuns(std::vector<ColourRun>& runs, const Text& txt) {
  // Most texts carry no tag: one run, without a parse.
  if (txt.text.find('<') == std::string::npos) {
    runs.resize(1);
    runs[0].text = txt.text;
    runs[0].color = txt.color;
    return;
  }
  std::vector<TextRun> parsed = parseRichText(txt.text);
  runs.resize(parsed.size());
  for (std::size_t i = 0; i < parsed.size(); ++i) {
    runs[i].text = std::move(parsed[i].text);
    runs[i].color = parsed[i].color.value_or(txt.color);
  }
}

class Builder {
 public:
  Builder(DrawList& list, const MotionClock& motion) : list_(list), motion_(motion) {}
  ~Builder() { list_.items.resize(used_); }

  void addFocusRing(const Rect& focused) {
    const float out = kFocusRingGap + kFocusRingWidth;
    const Rect around{focused.x - out, focused.y - out, focused.w + 2 * out, focused.h + 2 * out};
    FocusRingItem& ring = reuse<FocusRingItem>(list_, used_++, around, false, Placement{});
    // Bright yellow on a near-black edge: neither is a colour the game's screens are made of.
    ring.color = Color{1.0f, 0.85f, 0.1f, 1};
    ring.edge = Color{0.05f, 0.05f, 0.1f, 1};
    ring.width = kFocusRingWidth;
  }

  void addObject(const GameObject& o, bool dimmed, const Placement& parent) {
    if (!o.activeSelf()) return;  // and so nothing under it shows either
    dimmed = dimmed || (o.button() != nullptr && !o.button()->interactable);
    const Rect& rect = o.rect();
    const Placement at = o.motion() == nullptr
                             ? parent
                             : parent.then(motion_.poseOf(o), rect.x + rect.w / 2, rect.y + rect.h / 2);
    if (at.alpha <= 0) return;  // the first moment of a fade-in shows nothing
    if (const Image* img = o.image(); img != nullptr && rect.w > 0 && rect.h > 0 && img->fillAmount() > 0) {
      ImageItem& item = reuse<ImageItem>(list_, used_++, rect, dimmed, at);
      item.sprite = img->sprite.path;
      item.color = img->color;
      item.fillMethod = FillMethod::Horizontal;
      item.fillAmount = img->fillAmount();
      item.preserveAspect = img->preserveAspect;
    }
    // A text may overflow its rectangle, so even one without area can show.
    if (const Text* txt = o.text(); txt != nullptr && !txt->text.empty())
      addText(*txt, o.outline(), rect, dimmed, at);
    for (std::size_t i = 0; i < o.childCount(); ++i) addObject(*o.child(i), dimmed, at);
  }

 private:
  void addText(const Text& txt, const Outline* outline, const Rect& rect, bool dimmed, const Placement& at) {
    TextItem& item = reuse<TextItem>(list_, used_, rect, dimmed, at);
    setRuns(item.runs, txt);
    if (item.runs.empty()) return;  // only tags: the slot is taken by the next item
    ++used_;
    item.size = txt.size;
    item.bold = txt.bold;
    item.align = txt.align;
    item.valign = txt.valign;
    item.wrap = txt.wrap;
    if (outline != nullptr && outline->enabled && outline->width > 0)
      item.outline = TextOutline{outline->color, outline->width};
    else
      item.outline.reset();
  }

  DrawList& list_;
  const MotionClock& motion_;
  std::size_t used_ = 0;
};

}  // namespace

Color shownColor(const Color& c, bool dimmed) {
  return dimmed ? times(c, kDimmedTint) : c;
}

void buildDrawList(const Engine& engine, DrawList& list) {
  Builder builder(list, engine.motion());
  for (const auto& root : engine.roots()) builder.addObject(*root, false, Placement{});
  // The ring stands around where the control rests: it is there to be read, not to move.
  if (const GameObject* focus = engine.keys().shownFocus()) builder.addFocusRing(focus->rect());
}

bool fillsLayout(const DrawItem& item) {
  return std::holds_alternative<ImageItem>(item.content) &&
         item.rect == Rect{0, 0, kReferenceWidth, kReferenceHeight};
}

Rect drawnRect(const DrawItem& item) {
  const Rect& r = item.rect;
  const float w = r.w * item.scale, h = r.h * item.scale;
  return {r.x + (r.w - w) / 2, r.y + (r.h - h) / 2, w, h};
}

DrawList buildDrawList(const Engine& engine) {
  DrawList list;
  buildDrawList(engine, list);
  return list;
}

}  // namespace ys::render
