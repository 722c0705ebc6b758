#include "app_options.h"

#include <algorithm>
#include <charconv>
#include <iostream>
#include <map>
#include <string_view>
#include <vector>

#include "platform/base/result.h"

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

// One option of the command line. A flag sets its field when given; a value is kept in its text
// field as given, or read by `read` where it must be checked first.
struct OptionRow {
  std::string_view name;
  std::string_view valueName;  // empty for a flag
  std::string_view help;
  bool AppOptions::*flag = nullptr;
  std::string AppOptions::*text = nullptr;
  Status (*read)(AppOptions&, const std::string& value) = nullptr;
};

Status readDataDir(AppOptions& o, const std::string& v) {
  // An empty name would quietly mean the real per-user folder: a wrapper's unset variable, most likely.
  if (v.empty()) return Error{"--data-dir: expected a folder, not an empty name"};
  o.dataDir = v;
  return {};
}

Status readSeed(AppOptions& o, const std::string& v) {
  std::uint64_t seed = 0;
  if (!parseSeed(v, seed))
    return Error{"--seed: expected a whole number from 0 to 18446744073709551615, not '" + v + "'"};
  o.seed = seed;
  return {};
}

Status readWindow(AppOptions& o, const std::string& v) {
  if (!parseWindowSize(v, o.windowWidth, o.windowHeight))
    return Error{"--window: expected WIDTHxHEIGHT such as 720x1280, not '" + v + "'"};
  return {};
}

const OptionRow kOptions[] = {
    {"--headless", "", "No renderer and no audio device (for scripts)", &AppOptions::headless},
    {"--offscreen", "", "Render without a display (screenshots)", &AppOptions::offscreen},
    {"--data-dir", "DIR",
     "Per-user data folder (default: $XDG_DATA_HOME/yedisoru or ~/.local/share/yedisoru)", nullptr, nullptr,
     readDataDir},
    {"--assets", "DIR", "Folder of the packaged assets", nullptr, &AppOptions::assetsDir},
    {"--seed", "N", "Seed of the random generator (0 to 2^64 - 1)", nullptr, nullptr, readSeed},
    {"--locale", "NAME", "Locale of the number format, e.g. tr_TR (default: the environment)", nullptr,
     &AppOptions::locale},
    {"--log", "FILE", "Also append the log to FILE", nullptr, &AppOptions::logFile},
    {"--script", "FILE", "Play the scenario in FILE ('-' for standard input) and exit", nullptr,
     &AppOptions::script},
    {"--ads-accept", "FILE", "Advert unit ids that the simulated network accepts", nullptr,
     &AppOptions::adsAcceptFile},
    {"--window", "WxH", "Window size WxH", nullptr, nullptr, readWindow},
    {"--fullscreen", "", "Full screen window", &AppOptions::fullscreen},
    {"--reduce-motion", "", "Draw everything at rest: no easing in, sinking or pulsing",
     &AppOptions::reduceMotion},
    {"--export", "FILE", "Write the game to FILE, to take to another device", nullptr,
     &AppOptions::exportFile},
    {"--import", "FILE", "Replace the game with the one in FILE (the old one is kept aside)", nullptr,
     &AppOptions::importFile},
    {"--export-qr", "FILE", "Write a PNG of the QR code that opens the game in the browser", nullptr,
     &AppOptions::exportQrFile},
    {"--undo-import", "", "Bring back the game that the last import replaced", &AppOptions::undoImport},
    {"--web-address", "URL",
     "The browser game's address that --export-qr links to (default: the one the build was given)", nullptr,
     &AppOptions::webAddress},
};

Status apply(const OptionRow& row, AppOptions& o, const std::string& value) {
  if (row.flag != nullptr) o.*row.flag = true;
  if (row.text != nullptr) o.*row.text = value;
  if (row.read != nullptr) return row.read(o, value);
  return {};
}

// Options of which a run takes one at most: the two ways to run without a display, and the moves
// (each names a file of its own and exits).
const std::vector<std::vector<std::string_view>> kOneOf = {
    {"--headless", "--offscreen"},
    {"--export", "--import", "--export-qr", "--undo-import"},
};

const OptionRow* findOption(std::string_view name) {
  for (const OptionRow& row : kOptions)
    if (row.name == name) return &row;
  return nullptr;
}

void printHelp() {
  const auto line = [](std::string left, std::string_view help) {
    left.resize(std::max<std::size_t>(left.size() + 1, 20), ' ');
    std::cout << "  " << left << help << '\n';
  };
  std::cout << "Yedi Soru, a Turkish three-option quiz game\nUsage: yedisoru [OPTIONS]\n\nOptions:\n";
  line("--help", "Print this help and exit");
  line("--version", "Print the version and exit");
  for (const OptionRow& row : kOptions) {
    std::string left(row.name);
    if (!row.valueName.empty()) left.append(" ").append(row.valueName);
    line(left, row.help);
  }
}

// Each option given and its value (a flag's is empty), the later of two of the same name winning, so
// that a wrapper can give defaults that its caller changes.
Result<std::map<std::string_view, std::string>> readArguments(int argc, char** argv) {
  std::map<std::string_view, std::string> given;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const std::size_t equals = arg.find('=');
    const std::string_view name = arg.substr(0, equals);
    const OptionRow* row = arg.starts_with("--") ? findOption(name) : nullptr;
    if (row == nullptr) {
      if (!arg.starts_with("-")) return Error{"unexpected argument '" + std::string(arg) + "'"};
      return Error{"unknown option '" + std::string(name) + "'"};
    }
    if (row->valueName.empty()) {
      if (equals != std::string_view::npos) return Error{std::string(name) + " takes no value"};
      given[row->name] = "";
    } else if (equals != std::string_view::npos) {
      given[row->name] = std::string(arg.substr(equals + 1));
    } else if (i + 1 < argc && !std::string_view(argv[i + 1]).starts_with("--")) {
      given[row->name] = argv[++i];
    } else {
      return Error{std::string(name) + ": expected " + std::string(row->valueName) + " after it"};
    }
  }
  for (const auto& group : kOneOf) {
    std::string_view first;
    for (const std::string_view name : group) {
      if (!given.contains(name)) continue;
      if (!first.empty())
        return Error{std::string(first) + " and " + std::string(name) + " cannot go together"};
      first = name;
    }
  }
  return given;
}

}  // namespace

std::variant<AppOptions, int> parseAppOptions(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      printHelp();
      return 0;
    }
    if (arg == "--version") {
      std::cout << "yedisoru " << YEDISORU_VERSION << '\n';
      return 0;
    }
  }
  const auto given = readArguments(argc, argv);
  if (!given) {
    std::cerr << "yedisoru: " << given.error().message << " (see --help)\n";
    return 2;
  }
  AppOptions o;
  for (const auto& [name, value] : given.value()) {
    if (const Status set = apply(*findOption(name), o, value); !set) {
      std::cerr << set.error().message << '\n';
      return 2;
    }
  }
  return o;
}

}  // namespace ys
