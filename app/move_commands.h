#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/app_options.h"

namespace ys {

/// Carries out the move that `options` asks for (export, import, QR picture, undo of an import) on the
/// data folder `dataDir`, whose lock the caller holds; prints one line and gives the exit code: 0 done,
/// 2 refused (a bad bundle, no web address), with the data folder unchanged.
int runMoveCommand(const AppOptions& options, const std::string& dataDir);

/// The browser game's address: --web-address, else the one the build was given (maybe empty).
std::string webAddressOf(const AppOptions& options);

#ifdef YEDISORU_HAVE_QR
/// A PNG of the QR code of `text`; empty when no code holds it.
std::vector<std::uint8_t> qrPictureOf(const std::string& text);
#endif

}  // namespace ys
