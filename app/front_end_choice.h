#pragma once

#include <memory>
#include <string>

#include "app/app_options.h"
#include "platform/base/result.h"
#include "platform/engine/front_end.h"

namespace ys {

/// The first front end of this build's table (front_end_row.h) that the options ask for: headless, or
/// a window, offscreen or the browser's page; an error saying why when it cannot be had (no display,
/// or a build without it).
Result<std::unique_ptr<FrontEnd>> makeFrontEnd(const AppOptions& options, const std::string& assetsDir);

/// Shows `text` in a window when the front end the options ask for has one (not headless, not
/// offscreen): for what the player must read though the game does not start. Nothing happens where no
/// window can open.
void tellInWindow(const AppOptions& options, const std::string& title, const std::string& text);

}  // namespace ys
