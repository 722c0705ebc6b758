#include "script_driver.h"

#include <fstream>
#include <iostream>
#include <sstream>

#include "builtin_commands.h"
#include "command_support.h"
#include "platform/engine/frame_step.h"
#include "platform/files/files.h"
#include "script_lexer.h"

namespace ys {

namespace {

std::string trimmed(std::string_view s) {
  const std::size_t first = s.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return "";
  const std::size_t last = s.find_last_not_of(" \t\r");
  return std::string(s.substr(first, last - first + 1));
}

std::string argumentCount(const ScriptCommand& c) {
  auto plural = [](std::size_t n) { return std::to_string(n) + (n == 1 ? " argument" : " arguments"); };
  if (c.minArgs == c.maxArgs) return plural(c.minArgs);
  const char* between = c.maxArgs == c.minArgs + 1 ? " or " : " to ";
  return std::to_string(c.minArgs) + between + std::to_string(c.maxArgs) + " arguments";
}

// How much of a line its messages quote: enough to find it in the script, never a whole long line.
constexpr std::size_t kQuotedLineBytes = 80;
// A line refused for its length is named by less: the message is about its length, not its words.
constexpr std::size_t kQuotedLongLineBytes = 40;

std::string tooLong() {
  return "the script is longer than " + std::to_string(kMaxScriptBytes) + " bytes";
}

}  // namespace

ScriptDriver::ScriptDriver(Engine& engine, const LoadedScene& scene, FrontEnd& frontEnd,
                           AnswerRule answerRule)
    : engine_(engine),
      scene_(scene),
      frontEnd_(frontEnd),
      answerRule_(std::move(answerRule)),
      out_(&std::cout) {
  addTimeCommands(*this);
  addInputCommands(*this);
  addKeyCommands(*this);
  addStateExpectations(*this);
  addRecordExpectations(*this);
  addOutputCommands(*this);
}

void ScriptDriver::addCommand(const std::string& name, ScriptCommand command) {
  commands_[name] = std::move(command);
}

void ScriptDriver::runFrames(std::uint64_t n, double dt) {
  // The same step as a player's frames, so that a script plays the same frames on every front end.
  for (std::uint64_t i = 0; i < n; ++i) stepFrame(engine_, frontEnd_, dt, TapSource::Script);
}

Result<std::vector<ScriptDriver::Line>> ScriptDriver::parse(std::string_view script) const {
  std::vector<Line> lines;
  std::size_t number = 0;
  while (!script.empty() || number == 0) {
    const std::size_t newline = script.find('\n');
    const std::string_view raw = script.substr(0, newline);
    script = newline == std::string_view::npos ? std::string_view{} : script.substr(newline + 1);
    ++number;
    if (raw.size() > kMaxScriptLineBytes)
      return Error{"line " + std::to_string(number) + ": longer than " + std::to_string(kMaxScriptLineBytes) +
                   " bytes (it begins '" + excerpt(raw, kQuotedLongLineBytes) + "')"};
    const std::string text = excerpt(trimmed(raw), kQuotedLineBytes);
    const std::string where = "line " + std::to_string(number) + ": " + text + ": ";
    Result<std::vector<std::string>> lexed = lexScriptLine(raw);
    if (!lexed) return Error{where + lexed.error().message};
    const std::vector<std::string>& words = lexed.value();
    if (words.empty()) continue;
    const std::string name = words.front();
    const auto it = commands_.find(name);
    if (it == commands_.end()) return Error{where + "unknown command '" + name + "'"};
    const ScriptCommand& command = it->second;
    ScriptArgs args(words.begin() + 1, words.end());
    if (args.size() < command.minArgs || args.size() > command.maxArgs)
      return Error{where + name + " takes " + argumentCount(command) + ", not " +
                   std::to_string(args.size())};
    if (command.check)
      if (const Status checked = command.check(args); !checked) return Error{where + checked.error().message};
    lines.push_back({number, text, std::move(args), &command});
  }
  return lines;
}

Status ScriptDriver::load(std::string_view script) {
  loaded_.clear();
  // An editor's byte-order mark says only that the text is UTF-8, which a script always is.
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (script.substr(0, kByteOrderMark.size()) == kByteOrderMark) script.remove_prefix(kByteOrderMark.size());
  if (script.size() > kMaxScriptBytes) return Error{tooLong()};
  auto lines = parse(script);
  if (!lines) return lines.error();
  loaded_ = std::move(lines).value();
  return {};
}

Status ScriptDriver::loadFile(const std::string& path) {
  loaded_.clear();
  if (path != "-" && files::folderExists(path))
    return Error{path + ": the script cannot be read: it is a folder"};
  std::ifstream file;
  if (path != "-") {
    file.open(path, std::ios::binary);
    if (!file) return Error{path + ": the script cannot be read"};
  }
  std::istream& in = path == "-" ? std::cin : file;
  // Read in pieces, so that an endless input (a device, a pipe) stops at the limit instead of filling
  // the memory.
  std::string text;
  char chunk[16384];
  while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
    text.append(chunk, static_cast<std::size_t>(in.gcount()));
    if (text.size() > kMaxScriptBytes) return Error{path + ": " + tooLong()};
  }
  if (in.bad()) return Error{path + ": the script cannot be read"};
  return load(text);
}

int ScriptDriver::runLoaded(std::ostream& out, std::ostream& err) {
  out_ = &out;
  for (const Line& line : loaded_) {
    const StepResult result = line.command->run(line.args);
    if (result.exit == kScriptHeld) continue;
    err << "line " << line.number << ": " << line.text << ": " << result.what << '\n';
    out_ = &std::cout;
    return result.exit;
  }
  out_ = &std::cout;
  return kScriptHeld;
}

int ScriptDriver::run(std::string_view script, std::ostream& out, std::ostream& err) {
  if (const Status loaded = load(script); !loaded) {
    err << loaded.error().message << '\n';
    return kScriptCannotRun;
  }
  return runLoaded(out, err);
}

int ScriptDriver::runFile(const std::string& path, std::ostream& out, std::ostream& err) {
  if (const Status loaded = loadFile(path); !loaded) {
    err << loaded.error().message << '\n';
    return kScriptCannotRun;
  }
  return runLoaded(out, err);
}

}  // namespace ys
