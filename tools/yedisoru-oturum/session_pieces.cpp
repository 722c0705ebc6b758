#include "tools/yedisoru-oturum/session_pieces.h"

#include <charconv>
#include <map>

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

PiecesFileOrError readPiecesFile(const std::string& text) {
  PiecesFile file;
  SessionArguments& p = file.pieces;
  const std::map<std::string, std::string*> required = {
      {"ses-t", &p.sesT},         {"ses-r", &p.sesR},         {"ses-w", &p.sesW},         {"ses-c", &p.sesC},
      {"ses-a-id", &file.sesAID}, {"ses-b-id", &file.sesBID}, {"expect", &file.intended},
  };
  const std::map<std::string, std::string*> numbers = {
      {"ses-io", &p.sesIOParam}, {"ses-iio", &p.sesIIOParam}, {"ses-iiio", &p.sesIIIOParam}};
  const std::map<std::string, std::optional<std::string>*> texts = {{"session-a", &p.sessionAParam},
                                                                    {"session-b", &p.sessionBParam},
                                                                    {"session-c", &p.sessionCParam},
                                                                    {"session-d", &p.sessionDParam}};
  std::map<std::string, std::size_t> seen;
  std::size_t number = 0;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t newline = text.find('\n', start);
    const std::size_t end = newline == std::string::npos ? text.size() : newline;
    const std::string line = text.substr(start, end - start);
    start = end + 1;
    ++number;
    const std::string where = "line " + std::to_string(number) + " of the pieces file: ";
    if (line.empty() || line.front() == '#') continue;
    const std::size_t equals = line.find('=');
    if (equals == std::string::npos) return {std::nullopt, where + "not NAME=VALUE"};
    const std::string name = line.substr(0, equals), value = line.substr(equals + 1);
    if (!required.count(name) && !numbers.count(name) && !texts.count(name))
      return {std::nullopt, where + "unknown name '" + name + "'"};
    if (seen.count(name))
      return {std::nullopt, where + "'" + name + "' again, after line " + std::to_string(seen[name])};
    seen[name] = number;
    if (const auto r = required.find(name); r != required.end()) *r->second = value;
    if (const auto n = numbers.find(name); n != numbers.end()) *n->second = value;
    if (const auto t = texts.find(name); t != texts.end()) *t->second = value;
  }
  for (const auto& entry : required)
    if (!seen.count(entry.first)) return {std::nullopt, "the pieces file lacks '" + entry.first + "'"};
  return {file, ""};
}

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
      {"session-a", validText(a.sessionAParam), notText},
      {"session-b", validText(a.sessionBParam), notText},
      {"session-c", validText(a.sessionCParam), notText},
      {"session-d", validText(a.sessionDParam), notText},
      {"ses-io", parseInt64(a.sesIOParam, r.sesIOParam), notNumber},
      {"ses-iio", parseInt64(a.sesIIOParam, r.sesIIOParam), notNumber},
      {"ses-iiio", parseInt64(a.sesIIIOParam, r.sesIIIOParam), notNumber},
      {"ses-t", parseChar(a.sesT, r.sesT), notChar},
      {"ses-r", parseChar(a.sesR, r.sesR), notChar},
      {"ses-w", parseChar(a.sesW, r.sesW), notChar},
      {"ses-c", parseChar(a.sesC, r.sesC), notChar},
  };
  for (const auto& check : checks)
    if (!check.ok) return {std::nullopt, std::string(check.option) + ": " + check.problem};
  return {r, ""};
}

std::string differenceWithoutContent(const std::string& formed, const std::string& intended) {
  std::size_t at = 0;
  while (at < formed.size() && at < intended.size() && formed[at] == intended[at]) ++at;
  return "the pieces join to " + std::to_string(formed.size()) + " bytes against the " +
         std::to_string(intended.size()) + " bytes of expect, differing from byte " + std::to_string(at);
}

}  // namespace ys::oturum
