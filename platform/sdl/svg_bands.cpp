#include "svg_bands.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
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

SurfacePtr rasteriseText(const std::string& svg, int w, int h) {
  SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  if (rw == nullptr) return nullptr;
  SurfacePtr surface(IMG_LoadSizedSVG_RW(rw, w, h));
  SDL_RWclose(rw);
  return surface;
}

}  // namespace

SurfacePtr rasteriseSvgInBands(const std::string& file, int w, int h) {
  std::ifstream in(file, std::ios::binary);
  const std::string svg((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::optional<SvgRoot> root = readRoot(svg);
  if (!root || w <= 0 || h <= 0) return nullptr;
  // The size the rasteriser gives the whole: the largest of the document's shape that fits.
  const double scale = std::min(w / root->width, h / root->height);
  const int outW = static_cast<int>(std::ceil(root->width * scale - 1e-3));
  const int outH = static_cast<int>(std::ceil(root->height * scale - 1e-3));
  const unsigned threads = std::max(1u, std::min(kMaxBands, std::thread::hardware_concurrency()));
  const int bands = std::clamp(outH / kMinBandRows, 1, static_cast<int>(threads));
  if (bands < 2) return nullptr;

  const int rowsPerBand = (outH + bands - 1) / bands;
  std::vector<std::future<SurfacePtr>> parts;
  for (int top = 0; top < outH; top += rowsPerBand) {
    const int rows = std::min(rowsPerBand, outH - top);
    parts.push_back(std::async(std::launch::async, [&svg, &root, scale, top, rows, outW] {
      return rasteriseText(band(svg, *root, top / scale, rows / scale), outW, rows);
    }));
  }
  SurfacePtr whole(SDL_CreateRGBSurfaceWithFormat(0, outW, outH, 32, SDL_PIXELFORMAT_ARGB8888));
  bool complete = whole != nullptr;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    SurfacePtr part = parts[i].get();  // every band is waited for: they read `svg` and `root`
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

}  // namespace ys::sdl
