#pragma once

#include "app/app_options.h"

namespace ys {

/// Sets up the engine, loads the scene, starts it and plays it (in a window or through a script);
/// the process's exit code.
int runGame(const AppOptions& options);

}  // namespace ys
