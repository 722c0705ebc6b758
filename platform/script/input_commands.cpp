#include "builtin_commands.h"
#include "command_support.h"
#include "number_text.h"
#include "tap_check.h"

namespace ys {

namespace {

// Taps the centre of `target` when the tap would reach its button; otherwise says why not.
StepResult clickOn(ScriptDriver& driver, const GameObject& target) {
  const TapVerdict verdict = checkTapOn(driver.engine(), target);
  if (!verdict.reaches) return StepResult::failed(verdict.why);
  driver.engine().tap(target.rect().centre());
  return StepResult::held();
}

StepResult click(ScriptDriver& driver, const ScriptArgs& a) {
  const Result<GameObject*> target = findTarget(driver, a[0]);
  if (!target) return StepResult::failed(target.error().message);
  return clickOn(driver, *target.value());
}

StepResult expectClick(ScriptDriver& driver, const ScriptArgs& a) {
  const Result<GameObject*> target = findTarget(driver, a[0]);
  if (!target) return StepResult::failed(target.error().message);
  const TapVerdict verdict = checkTapOn(driver.engine(), *target.value());
  const bool wantReach = a[1] == "reaches";
  if (verdict.reaches == wantReach) return StepResult::held();
  return StepResult::failed(verdict.reaches ? "the tap reaches it" : "blocked: " + verdict.why);
}

// The number N of the newest log line "<prefix>N".
Result<std::int64_t> namedOption(const Engine& engine, const std::string& prefix) {
  const auto& lines = engine.log().lines();
  for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
    if (it->compare(0, prefix.size(), prefix) != 0) continue;
    std::string rest = it->substr(prefix.size());
    while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\r')) rest.pop_back();
    const auto n = parseInteger(rest);
    if (!n || *n < 1) return Error{"the log line " + quoted(*it) + " names no option"};
    return *n;
  }
  return Error{"no log line starts with " + quoted(prefix)};
}

StepResult answer(ScriptDriver& driver, const ScriptArgs& a) {
  const AnswerRule& rule = driver.answerRule();
  const Result<std::int64_t> named = namedOption(driver.engine(), rule.logPrefix);
  if (!named) return StepResult::failed(named.error().message);
  const std::int64_t n = named.value();
  const Result<GameObject*> found = findTarget(driver, rule.options);
  if (!found) return StepResult::failed("the options: " + found.error().message);
  const GameObject* options = found.value();
  // The wrong answer is the option after the right one, going round: N mod 3 + 1 counted from 1.
  const std::int64_t index = a[0] == "right" ? n - 1 : n % 3;
  const GameObject* option = options->child(static_cast<std::size_t>(index));
  if (option == nullptr) {
    std::string what = "'";
    what += options->path();
    what += "' has no child #";
    what += std::to_string(index);
    return StepResult::failed(what);
  }
  return clickOn(driver, *option);
}

}  // namespace

void addInputCommands(ScriptDriver& driver) {
  driver.addCommand("click", {1, 1, [&driver](const ScriptArgs& a) { return checkTarget(driver, a[0]); },
                              [&driver](const ScriptArgs& a) { return click(driver, a); }});
  driver.addCommand(
      "tap", {2, 2,
              [](const ScriptArgs& a) -> Status {
                for (const std::string& s : a)
                  if (!parseNumber(s)) return Error{"a coordinate must be a number, not '" + s + "'"};
                return {};
              },
              [&driver](const ScriptArgs& a) {
                const Vec2 p{static_cast<float>(*parseNumber(a[0])), static_cast<float>(*parseNumber(a[1]))};
                driver.engine().tap(p);
                return StepResult::held();
              }});
  // A file dropped on the window, as a player drags one from the file manager; a relative path is in
  // the data folder, as for expect-file.
  driver.addCommand("drop",
                    {1, 1, nullptr, [&driver](const ScriptArgs& a) {
                       Engine& engine = driver.engine();
                       engine.dropFile(a[0].starts_with('/') ? a[0] : engine.dataFolder() + "/" + a[0]);
                       return StepResult::held();
                     }});
  driver.addCommand("expect-click", {2, 2,
                                     [&driver](const ScriptArgs& a) -> Status {
                                       if (auto e = checkTarget(driver, a[0]); !e) return e;
                                       return checkChoice(a[1], {"reaches", "blocked"});
                                     },
                                     [&driver](const ScriptArgs& a) { return expectClick(driver, a); }});
  driver.addCommand("answer", {1, 1,
                               [&driver](const ScriptArgs& a) -> Status {
                                 const AnswerRule& rule = driver.answerRule();
                                 if (rule.logPrefix.empty() || rule.options.empty())
                                   return Error{"this program sets no answer rule"};
                                 if (auto e = checkTarget(driver, rule.options); !e)
                                   return Error{"the options: " + e.error().message};
                                 return checkChoice(a[0], {"right", "wrong"});
                               },
                               [&driver](const ScriptArgs& a) { return answer(driver, a); }});
}

}  // namespace ys
