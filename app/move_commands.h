#pragma once

#include <string>

#include "app/app_options.h"

namespace ys {

/// Carries out the move that `options` asks for (export, import, QR picture, undo of an import) on the
/// data folder `dataDir`, whose lock the caller holds; prints one line and gives the exit code: 0 done,
/// 2 refused (a bad bundle, no web address), with the data folder unchanged.
int runMoveCommand(const AppOptions& options, const std::string& dataDir);

/// The link that opens the game of `bundleText` in the browser game at `webAddress`.
std::string browserLink(const std::string& webAddress, const std::string& bundleText);

}  // namespace ys
