/*
 * Writes a frame's draw list, its accessible controls and lists of files as JSON text, appended
 * piece by piece to one string. For each draw item the rectangle is turned into device pixels, the
 * writer for its kind adds an object, and later steps reopen that object by removing its closing
 * brace to add motion or the full-layout mark. Each item writer therefore has to end its output
 * with the item's own closing brace. Colours and sizes are rounded on the way, so values that
 * round alike give the same text.
 */
#include "draw_list_wire.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace ys::web {

namespace {

void appendJsonString(std::string& out, std::string_view s) {
  out += '"';
  for (const char ch : s) {
    // Where char is signed, UTF-8 bytes from 0x80 up would be negative and pass for control
    // characters without this cast.
    const auto c = static_cast<unsigned char>(ch);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += ch;
    } else if (c < 0x20) {
      // The escape is six characters, a backslash, a u and four digits, so it fits with its
      // terminator.
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
      out += escaped;
    } else {
      out += ch;  // UTF-8 passes through
    }
  }
  out += '"';
}

// Channels as the canvas gets them, bytes over 255: two colours that paint alike read alike.
void appendColor(std::string& out, const Color& c) {
  char text[64];
  // A channel of 0.5 becomes lround(127.5) = 128 and is written as 128 / 255 = 0.501961; values
  // outside 0 to 1 are clamped first.
  const auto byte = [](float v) { return std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f); };
  std::snprintf(text, sizeof text, "[%.6g,%.6g,%.6g,%.6g]", byte(c.r) / 255.0, byte(c.g) / 255.0,
                byte(c.b) / 255.0, byte(c.a) / 255.0);
  out += text;
}

void appendRect(std::string& out, const render::PixelRect& r) {
  out += '[' + std::to_string(r.x) + ',' + std::to_string(r.y) + ',' + std::to_string(r.w) + ',' +
         std::to_string(r.h) + ']';
}

const char* alignName(HAlign a) {
  return a == HAlign::Left ? "l" : a == HAlign::Right ? "r" : "c";
}

const char* valignName(VAlign a) {
  return a == VAlign::Top ? "t" : a == VAlign::Bottom ? "b" : "m";
}

void appendImage(std::string& out, const render::ImageItem& img, bool dimmed, const render::PixelRect& at,
                 const SpriteFileOf& spriteFile) {
  out += "{\"k\":\"img\",\"file\":";
  // Two cases with a null file differ: an item without a sprite path still gets its rectangle,
  // colour and fill, while a path that has no file gets `skip` in their place and returns early,
  // closed by a brace all the same for the later steps to remove.
  const std::optional<std::string>* file = img.sprite.empty() ? nullptr : &spriteFile(img.sprite);
  if (file != nullptr && !file->has_value()) return out.append("null,\"skip\":true}"), void();
  if (file == nullptr) {
    out += "null";
  } else {
    appendJsonString(out, **file);
  }
  out += ",\"r\":";
  appendRect(out, at);
  out += ",\"c\":";
  appendColor(out, render::shownColor(img.color, dimmed));
  char fill[32];
  // To a ten-thousandth: finer than a device pixel of any phone's width.
  std::snprintf(fill, sizeof fill, ",\"fill\":%.4f", static_cast<double>(img.fillAmount));
  out += fill;
  out += img.preserveAspect ? ",\"keep\":true}" : ",\"keep\":false}";
}

void appendText(std::string& out, const render::TextItem& txt, bool dimmed, const render::PixelRect& at,
                float scale) {
  out += "{\"k\":\"text\",\"r\":";
  appendRect(out, at);
  out += ",\"runs\":[";
  for (std::size_t i = 0; i < txt.runs.size(); ++i) {
    if (i > 0) out += ',';
    out += '[';
    appendJsonString(out, txt.runs[i].text);
    out += ',';
    appendColor(out, render::shownColor(txt.runs[i].color, dimmed));
    out += ']';
  }
  // The size is rounded to whole pixels: 25 at a scale of 0.5 is 12.5, written as 13.
  out += "],\"px\":" + std::to_string(std::lround(txt.size * scale));
  out += txt.bold ? ",\"bold\":true" : ",\"bold\":false";
  out += ",\"align\":\"";
  out += alignName(txt.align);
  out += "\",\"valign\":\"";
  out += valignName(txt.valign);
  out += txt.wrap ? "\",\"wrap\":true" : "\",\"wrap\":false";
  out += ",\"outline\":";
  if (txt.outline) {
    out += "{\"c\":";
    appendColor(out, render::shownColor(txt.outline->color, dimmed));
    // However small the screen, an outline that is on stays visible, as in the window.
    out += ",\"px\":" + std::to_string(std::max(1L, std::lround(txt.outline->width * scale))) + '}';
  } else {
    out += "null";
  }
  out += '}';
}

// The band and its edge in whole device pixels, as the window draws them: however small the screen,
// each keeps at least a pixel.
void appendFocusRing(std::string& out, const render::FocusRingItem& ring, const render::PixelRect& at,
                     float scale) {
  // A width of 4 at a scale of 0.5 rounds to 2 and is raised to 3; a quarter of that is 0 in whole
  // numbers, so the edge is raised to 1. A band of 12 gets an edge of 3.
  const long band = std::max(3L, std::lround(ring.width * scale));
  out += "{\"k\":\"ring\",\"r\":";
  appendRect(out, at);
  out += ",\"c\":";
  appendColor(out, ring.color);
  out += ",\"edge\":";
  appendColor(out, ring.edge);
  out += ",\"band\":" + std::to_string(band) + ",\"edgePx\":" + std::to_string(std::max(1L, band / 4)) + '}';
}

// Adds "m": [scale, alpha] to the item just written, when it moves: the page scales it about the
// centre of its rectangle and fades it. An item at rest carries nothing more.
void appendMotion(std::string& out, const render::DrawItem& item) {
  // Rest means exactly 1 for both: a scale of 1.00001 still adds the field, though it is written
  // as 1.0000.
  if (item.scale == 1 && item.alpha == 1) return;
  char motion[64];
  std::snprintf(motion, sizeof motion, ",\"m\":[%.4f,%.4f]}", static_cast<double>(item.scale),
                static_cast<double>(item.alpha));
  out.pop_back();  // the item's closing brace
  out += motion;
}

}  // namespace

std::string drawListWire(const render::DrawList& list, const render::Letterbox& box, int width, int height,
                         const SpriteFileOf& spriteFile) {
  std::string out = "{\"w\":" + std::to_string(width) + ",\"h\":" + std::to_string(height) + ",\"area\":";
  appendRect(out, box.area());
  out += ",\"cover\":";
  appendRect(out, box.cover());
  out += ",\"items\":[";
  bool first = true;
  for (const render::DrawItem& item : list.items) {
    if (!first) out += ',';
    first = false;
    const render::PixelRect at = box.toPixels(item.rect);
    if (const auto* img = std::get_if<render::ImageItem>(&item.content)) {
      appendImage(out, *img, item.dimmed, at, spriteFile);
    } else if (const auto* txt = std::get_if<render::TextItem>(&item.content)) {
      appendText(out, *txt, item.dimmed, at, box.scale());
    } else if (const auto* ring = std::get_if<render::FocusRingItem>(&item.content)) {
      appendFocusRing(out, *ring, at, box.scale());
    }
    appendMotion(out, item);
    if (render::fillsLayout(item)) {
      out.pop_back();  // the item's closing brace
      out += ",\"full\":true}";
    }
  }
  out += "]}";
  return out;
}

// The order of `controls` is kept, because the page reports a press by the element's place in this
// array and the front end looks it up in its own list.
std::string controlsWire(const std::vector<render::AccessibleControl>& controls,
                         const render::Letterbox& box) {
  std::string out = "[";
  for (const render::AccessibleControl& c : controls) {
    if (out.size() > 1) out += ',';
    out += "{\"name\":";
    appendJsonString(out, c.name);
    out += c.role == render::ControlRole::Switch ? ",\"role\":\"switch\"" : ",\"role\":\"button\"";
    out += c.checked ? ",\"checked\":true,\"r\":" : ",\"checked\":false,\"r\":";
    appendRect(out, box.toPixels(c.rect));
    out += '}';
  }
  return out + ']';
}

// Names go through the same escaping as other strings, so a quote or backslash in a path cannot
// end its string early; an empty list gives [].
std::string filesWire(const std::vector<std::string>& files) {
  std::string out = "[";
  for (const std::string& file : files) {
    if (out.size() > 1) out += ',';
    appendJsonString(out, file);
  }
  return out + ']';
}

}  // namespace ys::web
