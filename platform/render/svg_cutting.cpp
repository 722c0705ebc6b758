// g++ 12's <regex> trips a false -Wmaybe-uninitialized inside std::function when built with the
// sanitizers; the attribute scan below is this library's only use of it.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

#include "svg_cutting.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <regex>
#include <thread>

namespace ys::render {

namespace {

// Below this many rows a band is not worth a thread.
constexpr int kMinBandRows = 128;
constexpr unsigned kMaxBands = 8;

std::optional<double> plainNumber(const std::string& s) {
  char* end = nullptr;
  const double v = std::strtod(s.c_str(), &end);
  if (end == s.c_str() || (std::string(end) != "" && std::string(end) != "px") || !(v > 0))
    return std::nullopt;
  return v;
}

// How many bands a raster of `rows` rows is worth on this machine: one thread a band.
int bandsFor(int rows) {
  const unsigned threads = std::max(1u, std::min(kMaxBands, std::thread::hardware_concurrency()));
  return std::clamp(rows / kMinBandRows, 1, static_cast<int>(threads));
}

// The bands of a raster `outW` x `outH`, each from `document`.
SvgBands inBands(int outW, int outH, int bands, std::function<std::string(int, int)> document) {
  return {outW, outH, (outH + bands - 1) / bands, std::move(document)};
}

}  // namespace

bool isSvgFile(const std::string& file) {
  return file.size() >= 4 && file.compare(file.size() - 4, 4, ".svg") == 0;
}

std::optional<CuttableSvg> CuttableSvg::read(std::string document) {
  CuttableSvg svg;
  svg.rootBegin_ = document.find("<svg");
  if (svg.rootBegin_ == std::string::npos) return std::nullopt;
  svg.rootEnd_ = document.find('>', svg.rootBegin_);
  if (svg.rootEnd_ == std::string::npos || document[svg.rootEnd_ - 1] == '/') return std::nullopt;
  const std::string tag = document.substr(svg.rootBegin_ + 4, svg.rootEnd_ - svg.rootBegin_ - 4);
  static const std::regex attribute(R"re(\s([A-Za-z_:][-A-Za-z0-9_:.]*)\s*=\s*("[^"]*"|'[^']*'))re");
  std::optional<double> width, height;
  std::optional<std::string> viewBox;
  for (auto it = std::sregex_iterator(tag.begin(), tag.end(), attribute); it != std::sregex_iterator();
       ++it) {
    const std::string name = (*it)[1];
    const std::string value = (*it)[2].str().substr(1, static_cast<std::size_t>((*it)[2].length() - 2));
    if (name == "width") {
      width = plainNumber(value);
    } else if (name == "height") {
      height = plainNumber(value);
    } else if (name == "viewBox") {
      viewBox = value;
    } else if (name == "preserveAspectRatio") {
      return std::nullopt;  // cutting would have to follow its rules too
    } else {
      svg.otherAttributes_ += (*it)[0];
    }
  }
  if (!width || !height) return std::nullopt;
  svg.width_ = *width;
  svg.height_ = *height;
  svg.vw_ = svg.width_;
  svg.vh_ = svg.height_;
  if (viewBox) {
    std::string numbers = *viewBox;
    std::replace(numbers.begin(), numbers.end(), ',', ' ');
    if (std::sscanf(numbers.c_str(), "%lf %lf %lf %lf", &svg.vx_, &svg.vy_, &svg.vw_, &svg.vh_) != 4)
      return std::nullopt;
  }
  // A viewBox of another shape than the size would be centred within it: not worth following.
  if (!(svg.vw_ > 0 && svg.vh_ > 0) || std::abs(svg.vw_ / svg.vh_ - svg.width_ / svg.height_) > 1e-6)
    return std::nullopt;
  svg.document_ = std::move(document);
  return svg;
}

std::string CuttableSvg::withRoot(const char* sizeAttributes) const {
  return document_.substr(0, rootBegin_) + "<svg" + otherAttributes_ + sizeAttributes +
         document_.substr(rootEnd_);
}

std::string CuttableSvg::band(double top, double rows) const {
  const double unitsPerRow = vh_ / height_;
  char size[256];
  std::snprintf(size, sizeof size, R"( width="%.10g" height="%.10g" viewBox="%.10g %.10g %.10g %.10g")",
                width_, rows, vx_, vy_ + top * unitsPerRow, vw_, rows * unitsPerRow);
  return withRoot(size);
}

std::string CuttableSvg::window(double x, double y, double w, double h, int pxW, int pxH) const {
  const double unitsPerColumn = vw_ / width_, unitsPerRow = vh_ / height_;
  char size[320];
  std::snprintf(size, sizeof size,
                R"( width="%d" height="%d" viewBox="%.17g %.17g %.17g %.17g" preserveAspectRatio="none")",
                pxW, pxH, vx_ + x * unitsPerColumn, vy_ + y * unitsPerRow, w * unitsPerColumn,
                h * unitsPerRow);
  return withRoot(size);
}

std::optional<SvgBands> wholeInBands(const CuttableSvg& svg, int w, int h) {
  if (w <= 0 || h <= 0) return std::nullopt;
  // The size the rasteriser gives the whole: the largest of the document's shape that fits.
  const double scale = std::min(w / svg.width(), h / svg.height());
  const int outW = static_cast<int>(std::ceil(svg.width() * scale - 1e-3));
  const int outH = static_cast<int>(std::ceil(svg.height() * scale - 1e-3));
  const int bands = bandsFor(outH);
  if (bands < 2) return std::nullopt;
  return inBands(outW, outH, bands,
                 [&svg, scale](int top, int rows) { return svg.band(top / scale, rows / scale); });
}

std::optional<SvgPartPlan> partOnly(const CuttableSvg& svg, int w, int h, bool keepShape,
                                    const PixelRect& visible, double detail, int maxSide) {
  if (w <= 0 || h <= 0 || maxSide <= 0) return std::nullopt;
  // The whole as the rasteriser would give it: of the document's shape and centred, or stretched.
  SvgPartPlan out;
  double sx = w / svg.width(), sy = h / svg.height();
  int offsetX = 0, offsetY = 0;
  if (keepShape) {
    sx = sy = std::min(sx, sy);
    out.fullW = std::max(1, static_cast<int>(std::ceil(svg.width() * sx - 1e-3)));
    out.fullH = std::max(1, static_cast<int>(std::ceil(svg.height() * sy - 1e-3)));
    offsetX = (w - out.fullW) / 2;
    offsetY = (h - out.fullH) / 2;
  } else {
    out.fullW = w;
    out.fullH = h;
  }
  out.part =
      overlap({0, 0, out.fullW, out.fullH}, {visible.x - offsetX, visible.y - offsetY, visible.w, visible.h});
  if (!out.part) return out;  // nothing of it shows
  const PixelRect part = *out.part;

  const double k =
      std::min({detail, static_cast<double>(maxSide) / part.w, static_cast<double>(maxSide) / part.h});
  const int outW = std::clamp(static_cast<int>(std::lround(part.w * k)), 1, maxSide);
  const int outH = std::clamp(static_cast<int>(std::lround(part.h * k)), 1, maxSide);
  // The part in the root's user units, and then each band of it.
  const double ux = part.x / sx, uy = part.y / sy, uw = part.w / sx, uh = part.h / sy;
  out.pixels = inBands(outW, outH, bandsFor(outH), [&svg, ux, uy, uw, uh, outW, outH](int top, int rows) {
    return svg.window(ux, uy + top * uh / outH, uw, rows * uh / outH, outW, rows);
  });
  return out;
}

int ShrunkWhole::unshrunk(int length) const {
  return static_cast<int>(std::lround(length / scale));
}

ShrunkWhole shrunkWhole(int w, int h, double detail, int maxSide) {
  ShrunkWhole out;
  out.scale = std::min({detail, static_cast<double>(maxSide - 1) / w, static_cast<double>(maxSide - 1) / h});
  const auto shrunk = [&out](int length) {
    return std::max(1, static_cast<int>(std::lround(length * out.scale)));
  };
  out.w = shrunk(w);
  out.h = shrunk(h);
  return out;
}

}  // namespace ys::render
