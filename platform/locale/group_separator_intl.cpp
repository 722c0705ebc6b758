// The group separator in a browser build, from the JavaScript host's Intl.NumberFormat (the browser's,
// or node's under the headless build): there is no ICU in emscripten's sysroot.
#include <emscripten.h>

#include <algorithm>
#include <array>

#include "platform/locale/locale_name.h"
#include "platform/locale/number_locale.h"

namespace {

// Writes the group part of a large number in the locale `tag` (BCP 47) to `out` as UTF-8 and returns
// its length in bytes; -1 when the host has no data for the locale's language or the tag is invalid,
// or when the locale's numbers show no group at all. A page may have asked already, off its main
// thread (the first Intl call readies the host's locale data, long on a slow phone), and hand the
// answers in as Module.numberGroups: {tag: group, or null for none}.
// clang-format off
EM_JS(int, ys_intl_group_separator, (const char* tag, char* out, int size), {
  const name = UTF8ToString(tag);
  let value;
  const known = Module['numberGroups'];
  if (known && Object.prototype.hasOwnProperty.call(known, name)) {
    value = known[name];
  } else {
    try {
      if (Intl.NumberFormat.supportedLocalesOf([name]).length === 0) return -1;
      const parts = new Intl.NumberFormat(name, {useGrouping: true}).formatToParts(123456789);
      const group = parts.find(function(part) { return part.type === 'group'; });
      value = group === undefined ? null : group.value;
    } catch (e) {
      return -1;  // a RangeError: not a well-formed language tag
    }
  }
  if (typeof value !== 'string' || lengthBytesUTF8(value) >= size) return -1;
  return stringToUTF8(value, out, size);
});
// clang-format on

}  // namespace

namespace ys {

std::optional<std::string> groupSeparatorOf(const std::string& localeName) {
  std::string tag = numberLocaleBaseName(localeName);
  // POSIX names part language and region with '_', language tags with '-'.
  std::replace(tag.begin(), tag.end(), '_', '-');
  std::array<char, 16> separator{};
  const int length =
      ys_intl_group_separator(tag.c_str(), separator.data(), static_cast<int>(separator.size()));
  if (length < 0) return std::nullopt;
  return std::string(separator.data(), static_cast<std::size_t>(length));
}

}  // namespace ys
