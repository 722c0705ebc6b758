// The group separator on the desktop, from ICU.
#include <unicode/dcfmtsym.h>
#include <unicode/locid.h>
#include <unicode/uloc.h>

#include <cstring>

#include "platform/locale/locale_name.h"
#include "platform/locale/number_locale.h"

namespace ys {

namespace {

bool isKnownLanguage(const char* language) {
  if (language == nullptr || *language == '\0') return false;
  for (const char* const* code = uloc_getISOLanguages(); *code != nullptr; ++code)
    if (std::strcmp(*code, language) == 0) return true;
  return false;
}

}  // namespace

std::optional<std::string> groupSeparatorOf(const std::string& localeName) {
  const icu::Locale locale(numberLocaleBaseName(localeName).c_str());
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
