#pragma once

// Implements FrontEnd (platform/engine/front_end.h) in a browser page: the canvas, the page's pointer
// and key events, music and one-shot sounds through the page's audio, its live region and accessible
// controls; no screenshots. Its row in the table of front ends is app/web_front_end_row.cpp.

#include <memory>
#include <vector>

#include "platform/engine/front_end.h"
#include "platform/web/live_text.h"

namespace ys {

struct WebOptions {
  /// The texts the page's live region says for a screen reader, in this order.
  std::vector<web::SpokenText> spoken;
  /// Notices said once as they come on, apart from the texts above.
  std::vector<web::SpokenNotice> notices;
};

/// The browser front end: paints each frame's draw list on the page's canvas (only when what it
/// shows changed), turns the page's pointer events into taps, hands the music to the page's audio,
/// the listed texts to its live region and the screen's controls to its accessible elements, which
/// press them as a tap would. The page (platform/web/page) holds the other half.
std::unique_ptr<FrontEnd> makeWebFrontEnd(WebOptions options);

}  // namespace ys
