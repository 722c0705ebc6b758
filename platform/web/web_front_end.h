#pragma once

// Implements FrontEnd (platform/engine/front_end.h) in a browser page: the canvas, the page's pointer
// and key events, its audio and live region; no screenshots. A row of app/front_end_choice.cpp makes it.

#include <memory>
#include <vector>

#include "platform/engine/front_end.h"
#include "platform/web/live_text.h"

namespace ys {

struct WebOptions {
  /// The texts the page's live region says for a screen reader, in this order.
  std::vector<web::SpokenText> spoken;
};

/// The browser front end: paints each frame's draw list on the page's canvas (only when what it
/// shows changed), turns the page's pointer events into taps, hands the music to the page's audio
/// and the listed texts to its live region. The page (platform/web/page) holds the other half.
std::unique_ptr<FrontEnd> makeWebFrontEnd(WebOptions options);

}  // namespace ys
