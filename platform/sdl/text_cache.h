#pragma once

#include <SDL.h>

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "font_cache.h"
#include "platform/engine/color.h"
#include "platform/engine/widgets.h"
#include "platform/render/draw_list.h"
#include "sdl_handles.h"

namespace ys::sdl {

/// Everything besides the runs themselves that decides how a text looks in pixels.
struct TextStyle {
  int pixelSize = 0;
  bool bold = false;
  int outline = 0;   // outline width in pixels; 0 for none
  int boxWidth = 0;  // the width to wrap at and align within
  bool wrap = true;
  HAlign align = HAlign::Center;
  Color outlineColor;  // when there is an outline
};

/// One run of one line, its glyphs (and their outline) rendered in their colours: glyphs tinted when
/// drawn would send the software renderer down its slowest path for every text.
struct TextPiece {
  TexturePtr glyphs;
  TexturePtr outline;   // null without an outline
  SDL_Rect glyphsAt{};  // relative to the top left of the text block
  SDL_Rect outlineAt{};
};

struct RenderedText {
  std::vector<TextPiece> pieces;
  int height = 0;  // of the whole block of lines, for vertical alignment
};

/// Rendered texts by runs and style, so that a screen that does not change is cheap to draw.
class TextCache {
 public:
  TextCache(SDL_Renderer* renderer, FontCache& fonts) : renderer_(renderer), fonts_(fonts) {}

  /// The text laid out and rendered; nullptr when the font cannot be had. Valid until endFrame().
  const RenderedText* render(const std::vector<render::ColourRun>& runs, const TextStyle& style);
  /// Lets go of texts that the frame just drawn did not use, once there are many (a running clock
  /// makes a new text every second).
  void endFrame();

 private:
  struct Entry {
    RenderedText rendered;
    std::uint64_t lastUsed = 0;
  };

  std::optional<RenderedText> build(const std::vector<render::ColourRun>& runs, const TextStyle& style);

  SDL_Renderer* renderer_;
  FontCache& fonts_;
  std::unordered_map<std::string, Entry> entries_;
  std::uint64_t frame_ = 0;
};

}  // namespace ys::sdl
