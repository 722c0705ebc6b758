#include "frame_digest.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>

namespace ys::render {

namespace {

// FNV-1a: cheap, and good enough to tell one screen from the next.
class Digest {
 public:
  void bytes(const void* data, std::size_t n) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < n; ++i) value_ = (value_ ^ p[i]) * 0x100000001b3ull;
  }
  void add(std::int32_t v) { bytes(&v, sizeof v); }
  void add(std::string_view s) {
    add(static_cast<std::int32_t>(s.size()));
    bytes(s.data(), s.size());
  }
  void add(float v) { bytes(&v, sizeof v); }
  // A colour as the bytes that reach the screen (rounded as the painters round them).
  void add(const Color& c) {
    const auto byte = [](float channel) {
      return static_cast<std::uint32_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
    };
    const std::uint32_t packed = byte(c.r) | byte(c.g) << 8 | byte(c.b) << 16 | byte(c.a) << 24;
    bytes(&packed, sizeof packed);
  }
  void add(const PixelRect& r) {
    const std::int32_t edges[] = {r.x, r.y, r.w, r.h};
    bytes(edges, sizeof edges);
  }
  std::uint64_t value() const { return value_; }

 private:
  std::uint64_t value_ = 0xcbf29ce484222325ull;
};

int devicePixels(float reference, float scale) {
  return static_cast<int>(std::lround(reference * scale));
}

void addImage(const ImageItem& img, const PixelRect& at, bool dimmed, Digest& d) {
  d.add(std::int32_t{'I'});
  d.add(std::string_view(img.sprite));
  d.add(shownColor(img.color, dimmed));
  d.add(static_cast<std::int32_t>(img.fillMethod));
  d.add(static_cast<std::int32_t>(img.preserveAspect));
  // A stretched sprite or a rectangle is cut at a whole pixel of its width. A sprite that keeps its
  // aspect is cut within a width that only its painter knows, so any change of its fill counts.
  if (img.preserveAspect) {
    d.add(img.fillAmount);
  } else {
    d.add(static_cast<std::int32_t>(std::lround(static_cast<float>(at.w) * img.fillAmount)));
  }
}

void addText(const TextItem& txt, float scale, bool dimmed, Digest& d) {
  d.add(std::int32_t{'T'});
  d.add(static_cast<std::int32_t>(txt.runs.size()));
  for (const ColourRun& run : txt.runs) {
    d.add(std::string_view(run.text));
    d.add(shownColor(run.color, dimmed));
  }
  d.add(static_cast<std::int32_t>(devicePixels(txt.size, scale)));
  for (const int v : {static_cast<int>(txt.bold), static_cast<int>(txt.align), static_cast<int>(txt.valign),
                      static_cast<int>(txt.wrap)})
    d.add(static_cast<std::int32_t>(v));
  if (txt.outline) {
    // However small the screen, an outline that is on stays visible.
    d.add(static_cast<std::int32_t>(std::max(1, devicePixels(txt.outline->width, scale))));
    d.add(shownColor(txt.outline->color, dimmed));
  } else {
    d.add(std::int32_t{0});
  }
}

}  // namespace

std::uint64_t digestAtDevicePixels(const DrawList& list, const Letterbox& box) {
  Digest d;
  d.add(box.area());
  for (const DrawItem& item : list.items) {
    const PixelRect at = box.toPixels(item.rect);
    d.add(at);
    // Mid-motion every frame differs; at rest these are the same two values for every item.
    d.add(item.scale);
    d.add(item.alpha);
    if (const auto* img = std::get_if<ImageItem>(&item.content)) addImage(*img, at, item.dimmed, d);
    if (const auto* txt = std::get_if<TextItem>(&item.content)) addText(*txt, box.scale(), item.dimmed, d);
    if (const auto* ring = std::get_if<FocusRingItem>(&item.content)) {
      d.add(std::int32_t{'F'});
      d.add(ring->color);
      d.add(ring->edge);
      d.add(static_cast<std::int32_t>(devicePixels(ring->width, box.scale())));
    }
  }
  return d.value();
}

}  // namespace ys::render
