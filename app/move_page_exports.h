#pragma once

namespace ys {

/// Opens the page's own move panel (the browser build's), which stands in for the move screen there.
void openPageMovePanel();

}  // namespace ys
