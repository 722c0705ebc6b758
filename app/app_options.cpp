#include "app_options.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <iostream>

namespace ys {

namespace {

// "720x1280" -> 720, 1280; both at least 1.
bool parseWindowSize(const std::string& text, int& width, int& height) {
  const std::size_t x = text.find('x');
  if (x == std::string::npos) return false;
  const char* begin = text.data();
  const char* end = begin + text.size();
  const auto w = std::from_chars(begin, begin + x, width);
  const auto h = std::from_chars(begin + x + 1, end, height);
  return w.ec == std::errc{} && w.ptr == begin + x && h.ec == std::errc{} && h.ptr == end && width > 0 &&
         height > 0;
}

// Only plain decimal digits that fit: no sign (a -1 must not wrap to the largest seed), no blanks.
bool parseSeed(const std::string& text, std::uint64_t& seed) {
  if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return false;
  const auto r = std::from_chars(text.data(), text.data() + text.size(), seed);
  return r.ec == std::errc{} && r.ptr == text.data() + text.size();
}

}  // namespace

std::variant<AppOptions, int> parseAppOptions(int argc, char** argv) {
  AppOptions o;
  CLI::App app{"Yedi Soru, a Turkish three-option quiz game", "yedisoru"};
  // A later option overrides an earlier one, so a wrapper can give defaults that a caller changes.
  app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  app.set_version_flag("--version", std::string("yedisoru ") + YEDISORU_VERSION,
                       "Print the version and exit");
  auto* headless = app.add_flag("--headless", o.headless, "No renderer and no audio device (for scripts)");
  auto* offscreen = app.add_flag("--offscreen", o.offscreen, "Render without a display (screenshots)");
  headless->excludes(offscreen);
  auto* dataDirOption =
      app.add_option("--data-dir", o.dataDir,
                     "Per-user data folder (default: $XDG_DATA_HOME/yedisoru or ~/.local/share/yedisoru)");
  app.add_option("--assets", o.assetsDir, "Folder of the packaged assets");
  std::string seed;
  auto* seedOption = app.add_option("--seed", seed, "Seed of the random generator (0 to 2^64 - 1)");
  app.add_option("--locale", o.locale, "Locale of the number format, e.g. tr_TR (default: the environment)");
  app.add_option("--log", o.logFile, "Also append the log to FILE");
  app.add_option("--script", o.script, "Play the scenario in FILE ('-' for standard input) and exit");
  app.add_option("--ads-accept", o.adsAcceptFile, "Advert unit ids that the simulated network accepts");
  std::string window;
  auto* windowOption = app.add_option("--window", window, "Window size WxH");
  app.add_flag("--fullscreen", o.fullscreen, "Full screen window");
  app.add_flag("--reduce-motion", o.reduceMotion,
               "Draw everything at rest: no easing in, sinking or pulsing");
  auto* exportOption =
      app.add_option("--export", o.exportFile, "Write the game to FILE, to take to another device");
  auto* importOption = app.add_option("--import", o.importFile,
                                      "Replace the game with the one in FILE (the old one is kept aside)");
  auto* qrOption = app.add_option("--export-qr", o.exportQrFile,
                                  "Write a PNG of the QR code that opens the game in the browser");
  auto* undoOption =
      app.add_flag("--undo-import", o.undoImport, "Bring back the game that the last import replaced");
  app.add_option(
      "--web-address", o.webAddress,
      "The browser game's address that --export-qr links to (default: the one the build was given)");
  // One move a run: each names a file of its own and exits.
  for (auto* option : {exportOption, importOption, qrOption, undoOption})
    for (auto* other : {exportOption, importOption, qrOption, undoOption})
      if (option != other) option->excludes(other);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    const int code = app.exit(e);
    return code == 0 ? 0 : 2;
  }
  if (seedOption->count() > 0) {
    std::uint64_t value = 0;
    if (!parseSeed(seed, value)) {
      std::cerr << "--seed: expected a whole number from 0 to 18446744073709551615, not '" << seed << "'\n";
      return 2;
    }
    o.seed = value;
  }
  // An empty name would quietly mean the real per-user folder: a wrapper's unset variable, most likely.
  if (dataDirOption->count() > 0 && o.dataDir.empty()) {
    std::cerr << "--data-dir: expected a folder, not an empty name\n";
    return 2;
  }
  if (windowOption->count() > 0 && !parseWindowSize(window, o.windowWidth, o.windowHeight)) {
    std::cerr << "--window: expected WIDTHxHEIGHT such as 720x1280, not '" << window << "'\n";
    return 2;
  }
  return o;
}

}  // namespace ys
