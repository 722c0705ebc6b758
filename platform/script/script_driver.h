#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/result.h"
#include "platform/engine/engine.h"
#include "platform/engine/front_end.h"
#include "platform/scene/scene_loader.h"

namespace ys {

/// Exit codes of a script run.
enum ScriptExit : int { kScriptHeld = 0, kScriptFailed = 1, kScriptCannotRun = 2 };

/// What one line of a script came to.
struct StepResult {
  ScriptExit exit = kScriptHeld;
  std::string what;  // what was found (failed) or why the line cannot run

  static StepResult held() { return {}; }
  static StepResult failed(std::string what) { return {kScriptFailed, std::move(what)}; }
  static StepResult cannotRun(std::string what) { return {kScriptCannotRun, std::move(what)}; }
};

using ScriptArgs = std::vector<std::string>;

/// One command of the scenario language: how many arguments it takes, a check of them that runs
/// before any line of the script does, and what it does.
struct ScriptCommand {
  std::size_t minArgs = 0;
  std::size_t maxArgs = 0;
  std::function<Status(const ScriptArgs&)> check;
  std::function<StepResult(const ScriptArgs&)> run;
};

/// The game-specific rule of `answer`, set by the program that knows the game.
struct AnswerRule {
  std::string logPrefix;  // the log line that names the right option ends in its number, 1 to 3
  std::string options;    // target whose children are the options, in order
};

/// Plays a scenario script against a started scene: parses every line first (a bad line exits 2
/// before anything runs), then runs them in order; time passes only through frames and wait.
/// The largest script and the longest line of one: far above any real scenario, low enough that a
/// wrong file (a device, a log) is refused at once rather than read into memory.
inline constexpr std::size_t kMaxScriptBytes = std::size_t{4} << 20;
inline constexpr std::size_t kMaxScriptLineBytes = 8192;

class ScriptDriver {
 public:
  ScriptDriver(Engine& engine, const LoadedScene& scene, FrontEnd& frontEnd, AnswerRule answerRule = {});

  /// The components the scene may use: with them a target's @Component.name is checked before the
  /// script runs and may name a part of the component's table of parts.
  void useRegistry(const ComponentRegistry& registry) { registry_ = &registry; }
  const ComponentRegistry* registry() const { return registry_; }

  /// Adds (or replaces) a command; the program adds its own, such as the advert commands.
  void addCommand(const std::string& name, ScriptCommand command);

  /// Runs a script: 0 when every line held, 1 at the first failed expectation, 2 when the script
  /// cannot be run. Failures go to `err` as "line N: <the line>: <what>"; `dump` writes to `out`.
  int run(std::string_view script, std::ostream& out, std::ostream& err);
  /// Reads the script from a file, or from standard input for "-", then runs it as above.
  int runFile(const std::string& path, std::ostream& out, std::ostream& err);

  /// Reads and checks a whole script without running any line, so that a program can refuse a
  /// script that cannot be run before it loads and starts the scene; the error says why it cannot be
  /// run ("line N: <the line>: <why>"), and on success its lines are kept for runLoaded.
  Status load(std::string_view script);
  /// As load, from a file or from standard input for "-".
  Status loadFile(const std::string& path);
  /// Runs the lines of the last load, as run does; nothing runs (0) after a load that failed.
  int runLoaded(std::ostream& out, std::ostream& err);

  // ---- For commands ------------------------------------------------------------------------------
  Engine& engine() const { return engine_; }
  const LoadedScene& scene() const { return scene_; }
  FrontEnd& frontEnd() const { return frontEnd_; }
  const AnswerRule& answerRule() const { return answerRule_; }
  /// Where `dump` without a file writes.
  std::ostream& out() const { return *out_; }
  /// Runs n frames of dt real seconds each through the front end (its audio and picture in step).
  void runFrames(std::uint64_t n, double dt);

 private:
  struct Line {
    std::size_t number;
    std::string text;
    ScriptArgs args;
    const ScriptCommand* command;
  };
  Result<std::vector<Line>> parse(std::string_view script) const;

  Engine& engine_;
  const LoadedScene& scene_;
  FrontEnd& frontEnd_;
  AnswerRule answerRule_;
  std::map<std::string, ScriptCommand> commands_;
  std::vector<Line> loaded_;
  std::ostream* out_ = nullptr;
  const ComponentRegistry* registry_ = nullptr;
};

}  // namespace ys
