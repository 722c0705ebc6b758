#include "frame_hash.h"

#include <cstring>
#include <string_view>

#include "platform/engine/engine.h"

namespace ys::sdl {

namespace {

// FNV-1a: cheap, and good enough to tell one screen from the next.
class Digest {
 public:
  void bytes(const void* data, std::size_t n) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < n; ++i) value_ = (value_ ^ p[i]) * 0x100000001b3ull;
  }
  template <class T>
  void add(const T& v) {
    bytes(&v, sizeof v);
  }
  void add(std::string_view s) {
    add(s.size());
    bytes(s.data(), s.size());
  }
  void add(const Color& c) {
    const float channels[] = {c.r, c.g, c.b, c.a};
    bytes(channels, sizeof channels);
  }
  void add(const Rect& r) {
    const float edges[] = {r.x, r.y, r.w, r.h};
    bytes(edges, sizeof edges);
  }
  std::uint64_t value() const { return value_; }

 private:
  std::uint64_t value_ = 0xcbf29ce484222325ull;
};

void hashObject(const GameObject& o, Digest& d) {
  if (!o.activeSelf()) return;  // nothing under a hidden object is drawn
  // The object's identity: the same fields on another object are another screen.
  d.add(static_cast<const void*>(&o));
  d.add(o.rect());
  if (const Image* img = o.image()) {
    d.add('I');
    d.add(std::string_view(img->sprite.path));
    d.add(img->color);
    d.add(img->fillAmount());
    d.add(img->preserveAspect);
  }
  if (const Text* txt = o.text()) {
    d.add('T');
    d.add(std::string_view(txt->text));
    d.add(txt->color);
    d.add(txt->size);
    d.add(txt->bold);
    d.add(txt->align);
    d.add(txt->valign);
    d.add(txt->wrap);
  }
  if (const Outline* out = o.outline()) {
    d.add('O');
    d.add(out->enabled);
    d.add(out->color);
    d.add(out->width);
  }
  if (const Button* b = o.button()) {
    d.add('B');
    d.add(b->interactable);
  }
  for (std::size_t i = 0; i < o.childCount(); ++i) hashObject(*o.child(i), d);
  d.add('>');  // where the children end, so that moving an object up a level changes the digest
}

}  // namespace

std::uint64_t hashDrawableState(const Engine& engine) {
  Digest d;
  for (const auto& root : engine.roots()) hashObject(*root, d);
  return d.value();
}

}  // namespace ys::sdl
