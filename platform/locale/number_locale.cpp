#include "number_locale.h"

#include <cstdlib>

#include "platform/locale/locale_name.h"

namespace ys {

namespace {

// "en_US.UTF-8@euro" -> "en_US": the codeset and modifier say nothing about numbers.
std::string withoutCodesetAndModifier(const std::string& name) {
  return name.substr(0, name.find_first_of(".@"));
}

bool namesNoLanguage(const std::string& name) {
  const std::string base = withoutCodesetAndModifier(name);
  return base.empty() || base == "C" || base == "POSIX";
}

}  // namespace

std::string numberLocaleBaseName(const std::string& name) {
  return namesNoLanguage(name) ? kDefaultNumberLocale : withoutCodesetAndModifier(name);
}

std::string numberLocaleFromEnvironment(const EnvironmentLookup& lookup) {
  // The POSIX order of precedence for the numeric category.
  for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
    const char* value = lookup(variable);
    if (value == nullptr || *value == '\0') continue;
    return namesNoLanguage(value) ? kDefaultNumberLocale : value;
  }
  return kDefaultNumberLocale;
}

std::string numberLocaleFromEnvironment() {
  return numberLocaleFromEnvironment([](const char* name) { return std::getenv(name); });
}

}  // namespace ys
