#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace ys {

/// The command line of yedisoru.
struct AppOptions {
  bool headless = false;   // no renderer, no audio device
  bool offscreen = false;  // renders on SDL's dummy video driver
  std::string dataDir;     // empty: the per-user default
  std::string assetsDir;   // empty: the packaged assets
  std::optional<std::uint64_t> seed;
  std::string locale;  // empty: from the environment
  std::string logFile;
  std::string script;  // empty: play; "-": standard input
  std::string adsAcceptFile;
  int windowWidth = 0, windowHeight = 0;  // 0: the front end's own choice
  bool fullscreen = false;
  bool reduceMotion = false;  // nothing eases in, sinks or pulses
  // Moving a game to or from another device; each does its work on the data folder and exits.
  std::string exportFile;    // the game as a bundle file
  std::string importFile;    // a bundle file's game in place of this one's
  std::string exportQrFile;  // a PNG of the QR code that opens the game in the browser
  bool undoImport = false;   // the game the last import replaced, back
  std::string webAddress;    // the browser game's address for --export-qr; empty: the configured one
  bool moveCommand() const {
    return !exportFile.empty() || !importFile.empty() || !exportQrFile.empty() || undoImport;
  }
};

/// The options, or the exit code when the program should stop now (0 after --help, 2 on a mistake,
/// with the message already printed).
std::variant<AppOptions, int> parseAppOptions(int argc, char** argv);

}  // namespace ys
