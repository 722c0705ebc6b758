#pragma once

#include <string>

namespace ys {

/// The part of a locale name that numbers depend on: "en_US.UTF-8@euro" -> "en_US"; a name that
/// names no language ("", "C", "POSIX", "C.UTF-8") -> the default number locale.
std::string numberLocaleBaseName(const std::string& name);

}  // namespace ys
