#pragma once

#include <memory>
#include <string>

#include "app/app_options.h"
#include "platform/engine/front_end.h"

namespace ys {

/// The front end the options ask for: headless, or SDL2 in a window or offscreen. Nothing, with the
/// reason in `error`, when it cannot be had (no display, or a build without SDL2).
std::unique_ptr<FrontEnd> makeFrontEnd(const AppOptions& options, const std::string& assetsDir,
                                       std::string& error);

}  // namespace ys
