/*
 * Helpers for script commands: checks that return a Status whose message names the bad input, the
 * lookup of a target's object, and the text shaping those messages share. checkTarget consults
 * only the parsed text and the registry, while findTarget also asks the engine and the scene, so
 * its answer holds for the moment of the call.
 */
#include "command_support.h"

#include "script_regex.h"

namespace ys {

Status checkTarget(const ScriptDriver& driver, const std::string& text) {
  const Result<Target> target = parseTarget(text);
  if (!target) return target.error();
  // Only a Field target has a name to look up in the registry; the other kinds pass once they
  // parse.
  if (target.value().kind != Target::Kind::Field) return {};
  const Result<FieldStart> start = fieldStartOf(target.value(), driver.registry());
  if (!start) return start.error();
  return {};
}

Result<GameObject*> findTarget(const ScriptDriver& driver, const std::string& text) {
  const Result<Target> target = parseTarget(text);
  if (!target) return target.error();
  return resolveTarget(target.value(), driver.engine(), driver.scene(), driver.registry());
}

std::optional<bool> parseBool(const std::string& text) {
  if (text == "true") return true;
  if (text == "false") return false;
  return std::nullopt;
}

Status checkChoice(const std::string& text, std::initializer_list<const char*> choices) {
  std::string names;
  for (const char* c : choices) {
    if (text == c) return {};
    names += names.empty() ? "" : ", ";
    names += c;
  }
  return Error{"expected one of " + names + ", not '" + text + "'"};
}

Status checkRegex(const std::string& pattern) {
  // The message follows the line that holds the pattern, so the pattern's beginning names it enough.
  constexpr std::size_t kQuotedPatternBytes = 40;
  if (const Status syntax = checkRegexSyntax(pattern); !syntax)
    return Error{"bad regular expression " + quoted(excerpt(pattern, kQuotedPatternBytes)) + ": " +
                 syntax.error().message};
  return {};
}

// Built by appending: g++ 12 warns falsely (-Wrestrict) about "'" + std::string&&.
std::string singleQuoted(const std::string& text) {
  std::string out;
  out.reserve(text.size() + 2);
  out += '\'';
  out += text;
  out += '\'';
  return out;
}

std::string lacks(const GameObject& o, const char* widget) {
  std::string out = singleQuoted(o.path());
  out += " has no ";
  out += widget;
  return out;
}

std::string excerpt(std::string_view text, std::size_t maxBytes) {
  if (text.size() <= maxBytes) return std::string(text);
  // text is longer than maxBytes here, so text[cut] is in range. With "aé" (bytes 61 C3 A9) and
  // maxBytes 2, text[2] is a continuation byte, so cut drops to 1 and the result is "a...". The
  // dots come on top of maxBytes.
  std::size_t cut = maxBytes;
  // Back over continuation bytes (10xxxxxx) to the start of the character that would be split.
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  std::string out(text.substr(0, cut));
  return out += "...";
}

std::string quoted(const std::string& text) {
  std::string out = "\"";
  for (const char c : text) {
    // A quote or backslash inside the text gets a backslash before it, so a"b comes out as "a\"b"
    // and the closing quote stays unambiguous.
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

}  // namespace ys
