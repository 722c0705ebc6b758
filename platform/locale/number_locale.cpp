#include "number_locale.h"

#include <unicode/dcfmtsym.h>
#include <unicode/locid.h>
#include <unicode/uloc.h>

#include <cstdlib>
#include <cstring>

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

bool isKnownLanguage(const char* language) {
  if (language == nullptr || *language == '\0') return false;
  for (const char* const* code = uloc_getISOLanguages(); *code != nullptr; ++code)
    if (std::strcmp(*code, language) == 0) return true;
  return false;
}

}  // namespace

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

std::optional<std::string> groupSeparatorOf(const std::string& localeName) {
  const std::string name =
      namesNoLanguage(localeName) ? kDefaultNumberLocale : withoutCodesetAndModifier(localeName);
  const icu::Locale locale(name.c_str());
  if (locale.isBogus() || !isKnownLanguage(locale.getLanguage())) return std::nullopt;
  UErrorCode status = U_ZERO_ERROR;
  const icu::DecimalFormatSymbols symbols(locale, status);
  if (U_FAILURE(status)) return std::nullopt;
  // Only the symbol: ICU's own "#,#" would group single digits, the game groups in threes.
  std::string separator;
  symbols.getSymbol(icu::DecimalFormatSymbols::kGroupingSeparatorSymbol).toUTF8String(separator);
  return separator;
}

}  // namespace ys
