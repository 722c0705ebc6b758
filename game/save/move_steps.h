#pragma once

// Moving the data folder's game to or from another device: the steps that the command line, the
// page's move panel and the game's own move screen share, each worded for the player.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "game/save/moved_game.h"
#include "platform/base/result.h"

namespace ys::game {

/// The bundle of the game in `dataDir`; refused when it has no save file yet.
Result<std::vector<std::uint8_t>> exportGame(const std::string& dataDir);

/// Both sides of an import, for the player to choose between before anything changes.
struct ImportPreview {
  bundle::Members here, incoming;
};
Result<ImportPreview> previewImport(const std::string& dataDir, std::span<const std::uint8_t> bundleBytes);

/// Replaces the game in `dataDir` with the bundle's, keeping the replaced one aside; the one line that
/// says what was replaced by what. `done` opens that line.
Result<std::string> importGame(const std::string& dataDir, std::span<const std::uint8_t> bundleBytes,
                               const std::string& done = "Oyun alındı");

/// The link that opens the game of `code` (its text form) in the browser game at `webAddress`.
std::string browserLink(const std::string& webAddress, const std::string& code);

/// Whether an import can be undone: the game it replaced is kept aside.
bool canUndoImport(const std::string& dataDir);

/// Puts back the game that the last import replaced (the imported one then waits aside in its turn).
Result<std::string> undoImport(const std::string& dataDir);

}  // namespace ys::game
