#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "script_driver.h"
#include "target_path.h"

namespace ys {

/// A check that `text` is a well-formed target and, where the driver knows the components, that a
/// @Component.name names one of its fields or parts.
Status checkTarget(const ScriptDriver& driver, const std::string& text);

/// The object a target names now, or why there is none.
Result<GameObject*> findTarget(const ScriptDriver& driver, const std::string& text);

/// "true" or "false", or nothing.
std::optional<bool> parseBool(const std::string& text);

/// A check that `text` is one of `choices`, naming them when it is not.
Status checkChoice(const std::string& text, std::initializer_list<const char*> choices);

/// A check that `pattern` is an ECMAScript regular expression.
Status checkRegex(const std::string& pattern);

/// `text` in single quotes, as messages name paths: 'path'.
std::string singleQuoted(const std::string& text);

/// "'/path' has no <widget>".
std::string lacks(const GameObject& o, const char* widget);

/// The start of `text`, at most `maxBytes` long and never cut inside a character, with "..." after it
/// when it was cut: a message names a long input by its beginning rather than repeat it whole.
std::string excerpt(std::string_view text, std::size_t maxBytes);

/// `text` in double quotes, as a script would write it.
std::string quoted(const std::string& text);

}  // namespace ys
