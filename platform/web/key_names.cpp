#include "key_names.h"

#include <array>
#include <utility>

#include "platform/engine/key_input.h"

namespace ys::web {

namespace {

// Codes whose desktop name is not the code itself.
constexpr std::array<std::pair<std::string_view, std::string_view>, 10> kRenamed{{
    {"Enter", "Return"},
    {"NumpadEnter", "Keypad Enter"},
    {"ArrowUp", "Up"},
    {"ArrowDown", "Down"},
    {"ArrowLeft", "Left"},
    {"ArrowRight", "Right"},
    {"PageUp", "Page Up"},
    {"PageDown", "Page Down"},
    {"BrowserBack", "AC Back"},
    {"GoBack", "AC Back"},
}};

std::string withoutPrefix(std::string_view code, std::string_view prefix, std::string_view replacement) {
  return std::string(replacement) + std::string(code.substr(prefix.size()));
}

}  // namespace

std::optional<std::string> desktopKeyName(std::string_view code) {
  std::string name(code);
  for (const auto& [from, to] : kRenamed)
    if (code == from) name = to;
  if (code.size() == 4 && code.substr(0, 3) == "Key") name = withoutPrefix(code, "Key", "");
  if (code.size() == 6 && code.substr(0, 5) == "Digit") name = withoutPrefix(code, "Digit", "");
  if (code.size() == 7 && code.substr(0, 6) == "Numpad") name = withoutPrefix(code, "Numpad", "Keypad ");
  if (isKeyName(name) || isWalkKey(name)) return name;
  return std::nullopt;
}

}  // namespace ys::web
