#pragma once

#include <functional>
#include <optional>
#include <string>

namespace ys {

/// Reads an environment variable: its value, or nullptr when it is not set.
using EnvironmentLookup = std::function<const char*(const char*)>;

/// The locale that the game falls back to where the environment names no language.
inline constexpr const char* kDefaultNumberLocale = "tr_TR";

/// The locale name that numbers follow by the environment: the first non-empty of LC_ALL,
/// LC_NUMERIC and LANG; "tr_TR" when that is missing or names no language (C, POSIX).
std::string numberLocaleFromEnvironment(const EnvironmentLookup& lookup);

/// The same, reading the process's own environment.
std::string numberLocaleFromEnvironment();

/// The group separator (UTF-8) that the platform (ICU, or a browser's Intl.NumberFormat) gives for a locale
/// name such as "tr_TR", "en_US.UTF-8" or "de-CH"; "C" and "POSIX" mean the default locale. Nothing when the
/// name has no known language.
std::optional<std::string> groupSeparatorOf(const std::string& localeName);

}  // namespace ys
