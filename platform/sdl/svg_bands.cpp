/*
 * Turns an SVG into pixels by cutting it into horizontal strips, each a document of its own that a
 * separate thread rasterises, and copying the strips into one surface. Both entry points read the
 * file, ask the render layer for a plan and carry that plan out; a part whose plan is a single
 * band skips the threads and is rasterised directly. An unreadable file or a missing plan ends the
 * work before any pixels are made.
 */
#include "svg_bands.h"

#include <SDL_image.h>

#include <algorithm>
#include <fstream>
#include <future>
#include <iterator>
#include <vector>

#include "platform/render/svg_cutting.h"

namespace ys::sdl {

namespace {

// The stream reads the string's bytes in place, so `svg` has to outlive the load; the loader
// leaves the stream open, hence the close here.
SurfacePtr rasteriseText(const std::string& svg, int w, int h) {
  SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  if (rw == nullptr) return nullptr;
  SurfacePtr surface(IMG_LoadSizedSVG_RW(rw, w, h));
  SDL_RWclose(rw);
  return surface;
}

// The bands rasterised side by side, one thread each, and joined into one ARGB8888 surface.
SurfacePtr inBands(const render::SvgBands& plan) {
  const int outW = plan.width, outH = plan.height, rowsPerBand = plan.rowsPerBand;
  std::vector<std::future<SurfacePtr>> parts;
  for (int top = 0; top < outH; top += rowsPerBand) {
    // The last band takes what is left: 250 rows in bands of 100 give 100, 100 and 50.
    const int rows = std::min(rowsPerBand, outH - top);
    parts.push_back(std::async(std::launch::async, [&plan, top, rows, outW] {
      return rasteriseText(plan.document(top, rows), outW, rows);
    }));
  }
  SurfacePtr whole(SDL_CreateRGBSurfaceWithFormat(0, outW, outH, 32, SDL_PIXELFORMAT_ARGB8888));
  bool complete = whole != nullptr;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    SurfacePtr part = parts[i].get();  // every band is waited for: they read what the plan reads
    if (!part || !complete) {
      complete = false;
      continue;
    }
    // Without this the blit would blend each band onto the empty surface instead of copying its
    // colour and alpha as they are.
    SDL_SetSurfaceBlendMode(part.get(), SDL_BLENDMODE_NONE);
    // A band may come back a little larger than asked, so the copy is cut to the plan's size and
    // cannot spill into the next band's rows.
    SDL_Rect src{0, 0, std::min(part->w, outW), std::min(part->h, rowsPerBand)};
    SDL_Rect dst{0, static_cast<int>(i) * rowsPerBand, src.w, src.h};
    complete = SDL_BlitSurface(part.get(), &src, whole.get(), &dst) == 0;
  }
  return complete ? std::move(whole) : nullptr;
}

std::optional<render::CuttableSvg> readCuttable(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  return render::CuttableSvg::read(
      std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
}

}  // namespace

SurfacePtr rasteriseSvgInBands(const std::string& file, int w, int h) {
  if (w <= 0 || h <= 0) return nullptr;
  const std::optional<render::CuttableSvg> svg = readCuttable(file);
  if (!svg) return nullptr;
  const std::optional<render::SvgBands> plan = render::wholeInBands(*svg, w, h);
  return plan ? inBands(*plan) : nullptr;
}

std::optional<SvgPart> rasteriseSvgPart(const std::string& file, int w, int h, bool keepShape,
                                        const SDL_Rect& visible, double detail, int maxSide) {
  if (w <= 0 || h <= 0 || maxSide <= 0) return std::nullopt;
  const std::optional<render::CuttableSvg> svg = readCuttable(file);
  if (!svg) return std::nullopt;
  const std::optional<render::SvgPartPlan> plan =
      render::partOnly(*svg, w, h, keepShape, {visible.x, visible.y, visible.w, visible.h}, detail, maxSide);
  if (!plan) return std::nullopt;
  SvgPart out;
  out.fullW = plan->fullW;
  out.fullH = plan->fullH;
  if (!plan->part) return out;  // nothing of it shows
  out.part = {plan->part->x, plan->part->y, plan->part->w, plan->part->h};
  const render::SvgBands& pixels = plan->pixels;
  out.argb = !pixels.oneBand();
  out.surface = pixels.oneBand()
                    ? rasteriseText(pixels.document(0, pixels.height), pixels.width, pixels.height)
                    : inBands(pixels);
  return out;
}

}  // namespace ys::sdl
