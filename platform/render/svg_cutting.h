#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/render/pixel_rect.h"

namespace ys::render {

// Sprites are SVG documents, and a large one is slow to rasterise on one thread: a full-screen
// background with a few gradients keeps a rasteriser busy for a fifth of a second. The same document
// with its root showing only a part of the drawing rasterises to just that part's pixels, so a large
// sprite can be made as bands side by side, and a sprite drawn far larger than the screen only where
// it shows. This is that cutting, for any front end's rasteriser of SVG text (one that fits the
// document's shape into the size asked for, as a `width`/`height`/`viewBox` root says).

bool isSvgFile(const std::string& file);

/// An SVG document whose root says its size plainly, so that it can be cut.
class CuttableSvg {
 public:
  /// Nothing when the root does not: no width or height in plain pixels, a viewBox of another
  /// shape than the size, a preserveAspectRatio of its own.
  static std::optional<CuttableSvg> read(std::string document);

  /// The root's size in user units.
  double width() const { return width_; }
  double height() const { return height_; }

  /// The document with its root showing user rows [top, top + rows) of the drawing at the same scale.
  std::string band(double top, double rows) const;
  /// The document with its root showing the user units [x, x + w) x [y, y + h) of the drawing (in the
  /// root's own size) stretched over `pxW` x `pxH` pixels.
  std::string window(double x, double y, double w, double h, int pxW, int pxH) const;

 private:
  CuttableSvg() = default;
  std::string withRoot(const char* sizeAttributes) const;

  std::string document_;
  std::size_t rootBegin_ = 0, rootEnd_ = 0;  // the root tag, "<svg" to ">"
  std::string otherAttributes_;              // everything in the tag but width, height and viewBox
  double width_ = 0, height_ = 0;
  double vx_ = 0, vy_ = 0, vw_ = 0, vh_ = 0;
};

/// A raster of `width` x `height` pixels made in horizontal bands of `rowsPerBand` rows (the last may
/// have fewer), one a thread: band by band, `document(top, rows)` is the SVG text of rows
/// [top, top + rows), to be rasterised at `width` x `rows` and put at row `top`. The documents may be
/// made and rasterised on several threads at once; they read the CuttableSvg, which must outlive them.
struct SvgBands {
  int width = 0, height = 0;
  int rowsPerBand = 0;
  std::function<std::string(int top, int rows)> document;

  bool oneBand() const { return rowsPerBand >= height; }
};

/// The whole document rasterised to fit `w` x `h` pixels as the rasteriser would (its shape kept, its
/// size rounded up), in bands; nothing when it is not worth cutting into two or more.
std::optional<SvgBands> wholeInBands(const CuttableSvg& svg, int w, int h);

/// What shows of a document drawn `w` x `h` pixels: `part` of the whole, which would be `fullW` x
/// `fullH` pixels, made as `pixels` (which may have fewer pixels than the part). No part (and no
/// pixels) when nothing of it shows.
struct SvgPartPlan {
  int fullW = 0, fullH = 0;
  std::optional<PixelRect> part;
  SvgBands pixels;
};

/// Plans only what shows of a document drawn `w` x `h` pixels: the part of it within `visible` (in
/// the drawing's own pixels), at `detail` (1 is sharp) and at most `maxSide` pixels on a side, so a
/// drawing far larger than the screen costs no more than the screen. `keepShape`: the whole is the
/// largest of the document's shape that fits, centred; else it is stretched to w x h. Nothing for
/// sizes of no pixels.
std::optional<SvgPartPlan> partOnly(const CuttableSvg& svg, int w, int h, bool keepShape,
                                    const PixelRect& visible, double detail, int maxSide);

/// For a document that cannot be cut but is drawn `w` x `h` pixels: the whole, `scale` times as
/// large, where the scale is `detail` (1 is sharp) or less, so that no side passes `maxSide` - 1
/// pixels (one to spare for the rasteriser rounding its size up): the document rasterised to fit `w` x
/// `h` pixels.
struct ShrunkWhole {
  double scale = 1;
  int w = 1, h = 1;
  /// A length of the raster in the drawing's own pixels.
  int unshrunk(int length) const;
};
ShrunkWhole shrunkWhole(int w, int h, double detail, int maxSide);

}  // namespace ys::render
