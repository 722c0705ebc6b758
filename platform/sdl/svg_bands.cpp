// g++ 12's <regex> trips a false -Wmaybe-uninitialized inside std::function when built with the
// sanitizers; the attribute scan below is this library's only use of it.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

#include "svg_bands.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <future>
#include <iterator>
#include <optional>
#include <regex>
#include <thread>
#include <vector>

namespace ys::sdl {

namespace {

// Below this many rows a band is not worth a thread.
constexpr int kMinBandRows = 128;
constexpr unsigned kMaxBands = 8;

// The root element: its size in user units and the part of the drawing (viewBox) it shows.
struct SvgRoot {
  std::size_t begin = 0, end = 0;  // the root tag, "<svg" to ">"
  std::string otherAttributes;     // everything in the tag but width, height and viewBox
  double width = 0, height = 0;
  double vx = 0, vy = 0, vw = 0, vh = 0;
};

std::optional<double> plainNumber(const std::string& s) {
  char* end = nullptr;
  const double v = std::strtod(s.c_str(), &end);
  if (end == s.c_str() || (std::string(end) != "" && std::string(end) != "px") || !(v > 0))
    return std::nullopt;
  return v;
}

std::optional<SvgRoot> readRoot(const std::string& svg) {
  SvgRoot root;
  root.begin = svg.find("<svg");
  if (root.begin == std::string::npos) return std::nullopt;
  root.end = svg.find('>', root.begin);
  if (root.end == std::string::npos || svg[root.end - 1] == '/') return std::nullopt;
  const std::string tag = svg.substr(root.begin + 4, root.end - root.begin - 4);
  static const std::regex attribute(R"re(\s([A-Za-z_:][-A-Za-z0-9_:.]*)\s*=\s*("[^"]*"|'[^']*'))re");
  std::optional<double> width, height;
  std::optional<std::string> viewBox;
  for (auto it = std::sregex_iterator(tag.begin(), tag.end(), attribute); it != std::sregex_iterator();
       ++it) {
    const std::string name = (*it)[1];
    const std::string value = (*it)[2].str().substr(1, (*it)[2].length() - 2);
    if (name == "width") {
      width = plainNumber(value);
    } else if (name == "height") {
      height = plainNumber(value);
    } else if (name == "viewBox") {
      viewBox = value;
    } else if (name == "preserveAspectRatio") {
      return std::nullopt;  // cutting would have to follow its rules too
    } else {
      root.otherAttributes += (*it)[0];
    }
  }
  if (!width || !height) return std::nullopt;
  root.width = *width;
  root.height = *height;
  root.vw = root.width;
  root.vh = root.height;
  if (viewBox) {
    std::string numbers = *viewBox;
    std::replace(numbers.begin(), numbers.end(), ',', ' ');
    if (std::sscanf(numbers.c_str(), "%lf %lf %lf %lf", &root.vx, &root.vy, &root.vw, &root.vh) != 4)
      return std::nullopt;
  }
  // A viewBox of another shape than the size would be centred within it: not worth following.
  if (!(root.vw > 0 && root.vh > 0) || std::abs(root.vw / root.vh - root.width / root.height) > 1e-6)
    return std::nullopt;
  return root;
}

// The document with its root showing user rows [top, top + rows) of the drawing at the same scale.
std::string band(const std::string& svg, const SvgRoot& root, double top, double rows) {
  const double unitsPerRow = root.vh / root.height;
  char size[256];
  std::snprintf(size, sizeof size, R"( width="%.10g" height="%.10g" viewBox="%.10g %.10g %.10g %.10g")",
                root.width, rows, root.vx, root.vy + top * unitsPerRow, root.vw, rows * unitsPerRow);
  return svg.substr(0, root.begin) + "<svg" + root.otherAttributes + size + svg.substr(root.end);
}

// The document with its root showing the user units [x, x + w) x [y, y + h) of the drawing (in the
// root's own size) stretched over `pxW` x `pxH` pixels.
std::string window(const std::string& svg, const SvgRoot& root, double x, double y, double w, double h,
                   int pxW, int pxH) {
  const double unitsPerColumn = root.vw / root.width, unitsPerRow = root.vh / root.height;
  char size[320];
  std::snprintf(size, sizeof size,
                R"( width="%d" height="%d" viewBox="%.17g %.17g %.17g %.17g" preserveAspectRatio="none")",
                pxW, pxH, root.vx + x * unitsPerColumn, root.vy + y * unitsPerRow, w * unitsPerColumn,
                h * unitsPerRow);
  return svg.substr(0, root.begin) + "<svg" + root.otherAttributes + size + svg.substr(root.end);
}

SurfacePtr rasteriseText(const std::string& svg, int w, int h) {
  SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  if (rw == nullptr) return nullptr;
  SurfacePtr surface(IMG_LoadSizedSVG_RW(rw, w, h));
  SDL_RWclose(rw);
  return surface;
}

int bandsFor(int rows) {
  const unsigned threads = std::max(1u, std::min(kMaxBands, std::thread::hardware_concurrency()));
  return std::clamp(rows / kMinBandRows, 1, static_cast<int>(threads));
}

// `outW` x `outH` pixels rasterised as `bands` horizontal bands side by side, band by band from
// `bandDoc(top, rows)`: the document of rows [top, top + rows), rasterised at outW x rows.
SurfacePtr inBands(int outW, int outH, int bands, const std::function<std::string(int, int)>& bandDoc) {
  const int rowsPerBand = (outH + bands - 1) / bands;
  std::vector<std::future<SurfacePtr>> parts;
  for (int top = 0; top < outH; top += rowsPerBand) {
    const int rows = std::min(rowsPerBand, outH - top);
    parts.push_back(std::async(std::launch::async, [&bandDoc, top, rows, outW] {
      return rasteriseText(bandDoc(top, rows), outW, rows);
    }));
  }
  SurfacePtr whole(SDL_CreateRGBSurfaceWithFormat(0, outW, outH, 32, SDL_PIXELFORMAT_ARGB8888));
  bool complete = whole != nullptr;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    SurfacePtr part = parts[i].get();  // every band is waited for: they read what bandDoc reads
    if (!part || !complete) {
      complete = false;
      continue;
    }
    SDL_SetSurfaceBlendMode(part.get(), SDL_BLENDMODE_NONE);
    SDL_Rect src{0, 0, std::min(part->w, outW), std::min(part->h, rowsPerBand)};
    SDL_Rect dst{0, static_cast<int>(i) * rowsPerBand, src.w, src.h};
    complete = SDL_BlitSurface(part.get(), &src, whole.get(), &dst) == 0;
  }
  return complete ? std::move(whole) : nullptr;
}

std::optional<std::string> readFile(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace

SurfacePtr rasteriseSvgInBands(const std::string& file, int w, int h) {
  const std::optional<std::string> svg = readFile(file);
  if (!svg || w <= 0 || h <= 0) return nullptr;
  const std::optional<SvgRoot> root = readRoot(*svg);
  if (!root) return nullptr;
  // The size the rasteriser gives the whole: the largest of the document's shape that fits.
  const double scale = std::min(w / root->width, h / root->height);
  const int outW = static_cast<int>(std::ceil(root->width * scale - 1e-3));
  const int outH = static_cast<int>(std::ceil(root->height * scale - 1e-3));
  const int bands = bandsFor(outH);
  if (bands < 2) return nullptr;
  return inBands(outW, outH, bands, [&svg, &root, scale](int top, int rows) {
    return band(*svg, *root, top / scale, rows / scale);
  });
}

std::optional<SvgPart> rasteriseSvgPart(const std::string& file, int w, int h, bool keepShape,
                                        const SDL_Rect& visible, double detail, int maxSide) {
  const std::optional<std::string> svg = readFile(file);
  if (!svg || w <= 0 || h <= 0 || maxSide <= 0) return std::nullopt;
  const std::optional<SvgRoot> root = readRoot(*svg);
  if (!root) return std::nullopt;
  // The whole as the rasteriser would give it: of the document's shape and centred, or stretched.
  SvgPart out;
  double sx = w / root->width, sy = h / root->height;
  SDL_Point offset{0, 0};
  if (keepShape) {
    sx = sy = std::min(sx, sy);
    out.fullW = std::max(1, static_cast<int>(std::ceil(root->width * sx - 1e-3)));
    out.fullH = std::max(1, static_cast<int>(std::ceil(root->height * sy - 1e-3)));
    offset = {(w - out.fullW) / 2, (h - out.fullH) / 2};
  } else {
    out.fullW = w;
    out.fullH = h;
  }
  const SDL_Rect whole{0, 0, out.fullW, out.fullH};
  const SDL_Rect shown{visible.x - offset.x, visible.y - offset.y, visible.w, visible.h};
  if (!SDL_IntersectRect(&whole, &shown, &out.part)) return out;  // nothing of it shows

  const double k = std::min(
      {detail, static_cast<double>(maxSide) / out.part.w, static_cast<double>(maxSide) / out.part.h});
  const int outW = std::clamp(static_cast<int>(std::lround(out.part.w * k)), 1, maxSide);
  const int outH = std::clamp(static_cast<int>(std::lround(out.part.h * k)), 1, maxSide);
  // The part in the root's user units, and then each band of it.
  const double ux = out.part.x / sx, uy = out.part.y / sy, uw = out.part.w / sx, uh = out.part.h / sy;
  const auto bandDoc = [&svg, &root, ux, uy, uw, uh, outW, outH](int top, int rows) {
    return window(*svg, *root, ux, uy + top * uh / outH, uw, rows * uh / outH, outW, rows);
  };
  const int bands = bandsFor(outH);
  out.surface = bands < 2 ? rasteriseText(bandDoc(0, outH), outW, outH) : inBands(outW, outH, bands, bandDoc);
  out.argb = bands >= 2;
  return out;
}

}  // namespace ys::sdl
