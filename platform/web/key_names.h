#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ys::web {

/// The desktop's name of the key a browser reports by its KeyboardEvent.code ("Enter" is "Return",
/// "KeyA" is "A", "ArrowDown" is "Down", "Numpad1" is "Keypad 1", "BrowserBack" is "AC Back"), or
/// nothing for a key the game does not use, which the page then leaves to the browser.
std::optional<std::string> desktopKeyName(std::string_view code);

}  // namespace ys::web
