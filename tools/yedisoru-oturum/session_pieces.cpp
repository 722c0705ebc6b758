#include "tools/yedisoru-oturum/session_pieces.h"

#include <charconv>

#include "platform/nrbf/utf8.h"

namespace ys::oturum {

namespace {

bool parseInt64(const std::string& text, std::int64_t& value) {
  const char* end = text.data() + text.size();
  const auto parsed = std::from_chars(text.data(), end, value);
  return !text.empty() && parsed.ec == std::errc{} && parsed.ptr == end;
}

// One character of the session record is one UTF-16 code unit: a character of the Basic Multilingual
// Plane that is not a surrogate, given as exactly one UTF-8 character.
bool parseChar(const std::string& text, char16_t& value) {
  const auto decoded = nrbf::decodeUtf8Char(text);
  if (!decoded || decoded->length != text.size() || decoded->codePoint > 0xFFFF) return false;
  value = static_cast<char16_t>(decoded->codePoint);
  return true;
}

bool validText(const std::optional<std::string>& text) {
  return !text || nrbf::isValidUtf8(*text);
}

}  // namespace

SessionRecordOrError sessionRecordOf(const SessionArguments& a) {
  game::GCRWParametre r;
  r.sessionAParam = a.sessionAParam;
  r.sessionBParam = a.sessionBParam;
  r.sessionCParam = a.sessionCParam;
  r.sessionDParam = a.sessionDParam;
  const char* const notText = "not valid UTF-8";
  const char* const notNumber = "not a 64-bit signed decimal number";
  const char* const notChar = "not exactly one character of the Basic Multilingual Plane";
  const struct {
    const char* option;
    bool ok;
    const char* problem;
  } checks[] = {
      {"--session-a", validText(a.sessionAParam), notText},
      {"--session-b", validText(a.sessionBParam), notText},
      {"--session-c", validText(a.sessionCParam), notText},
      {"--session-d", validText(a.sessionDParam), notText},
      {"--ses-io", parseInt64(a.sesIOParam, r.sesIOParam), notNumber},
      {"--ses-iio", parseInt64(a.sesIIOParam, r.sesIIOParam), notNumber},
      {"--ses-iiio", parseInt64(a.sesIIIOParam, r.sesIIIOParam), notNumber},
      {"--ses-t", parseChar(a.sesT, r.sesT), notChar},
      {"--ses-r", parseChar(a.sesR, r.sesR), notChar},
      {"--ses-w", parseChar(a.sesW, r.sesW), notChar},
      {"--ses-c", parseChar(a.sesC, r.sesC), notChar},
  };
  for (const auto& check : checks)
    if (!check.ok) return {std::nullopt, std::string(check.option) + ": " + check.problem};
  return {r, ""};
}

std::string differenceWithoutContent(const std::string& formed, const std::string& intended) {
  std::size_t at = 0;
  while (at < formed.size() && at < intended.size() && formed[at] == intended[at]) ++at;
  return "the pieces join to " + std::to_string(formed.size()) + " bytes against the " +
         std::to_string(intended.size()) + " bytes of --expect, differing from byte " + std::to_string(at);
}

}  // namespace ys::oturum
