#include <filesystem>

#include "builtin_commands.h"
#include "command_support.h"
#include "number_text.h"
#include "script_regex.h"

namespace ys {

namespace {

Status checkCount(const std::string& text) {
  const auto n = parseInteger(text);
  if (!n || *n < 0) return Error{"the count must be a whole number, 0 or more, not '" + text + "'"};
  return {};
}

// A name inside the data folder: relative and never climbing out of it.
Status checkDataName(const std::string& name) {
  const std::filesystem::path p(name);
  if (name.empty() || p.is_absolute())
    return Error{"'" + name + "' must be a path relative to the data folder"};
  for (const auto& part : p)
    if (part == "..") return Error{"'" + name + "' must stay inside the data folder"};
  return {};
}

StepResult compareCount(std::size_t found, const std::string& expected, const std::string& what) {
  if (found == static_cast<std::size_t>(*parseInteger(expected))) return StepResult::held();
  return StepResult::failed(std::to_string(found) + (found == 1 ? " line " : " lines ") + what);
}

// `played N` or `silent`.
Status checkSoundExpectation(const ScriptArgs& a) {
  if (a[1] == "silent") {
    if (a.size() == 2) return {};
    return Error{"'silent' takes nothing after it"};
  }
  if (a[1] != "played") return Error{"expected 'played N' or 'silent', not '" + a[1] + "'"};
  if (a.size() != 3) return Error{"'played' needs a count"};
  return checkCount(a[2]);
}

// Whether any sound widget or press sound of the scene has `clip`: a name that none has is a typo,
// and a script that checked it would hold whatever the game did.
bool sceneHasSound(const Engine& engine, const std::string& clip) {
  bool found = false;
  engine.forEachObject([&](GameObject& o) {
    found = found || (o.sound() != nullptr && o.sound()->clip == clip) ||
            (o.button() != nullptr && o.button()->pressSound == clip);
  });
  return found;
}

StepResult expectSound(const Engine& engine, const ScriptArgs& a) {
  if (!sceneHasSound(engine, a[0])) return StepResult::cannotRun("no sound in the scene has '" + a[0] + "'");
  const int n = engine.sounds().startCount(a[0]);
  const int expected = a[1] == "silent" ? 0 : static_cast<int>(*parseInteger(a[2]));
  if (n == expected) return StepResult::held();
  return StepResult::failed("it started " + std::to_string(n) + (n == 1 ? " time" : " times"));
}

}  // namespace

void addRecordExpectations(ScriptDriver& driver) {
  driver.addCommand("expect-log", {2, 2, [](const ScriptArgs& a) { return checkCount(a[1]); },
                                   [&driver](const ScriptArgs& a) {
                                     std::size_t n = 0;
                                     for (const std::string& line : driver.engine().log().lines())
                                       n += line == a[0] ? 1 : 0;
                                     return compareCount(n, a[1], "equal it");
                                   }});
  driver.addCommand("expect-log~", {2, 2,
                                    [](const ScriptArgs& a) -> Status {
                                      if (auto e = checkRegex(a[0]); !e) return e;
                                      return checkCount(a[1]);
                                    },
                                    [&driver](const ScriptArgs& a) {
                                      const std::size_t n =
                                          countRegexMatches(a[0], driver.engine().log().lines());
                                      return compareCount(n, a[1], "match");
                                    }});
  driver.addCommand("expect-sound", {2, 3, checkSoundExpectation, [&driver](const ScriptArgs& a) {
                                       return expectSound(driver.engine(), a);
                                     }});
  driver.addCommand("expect-file", {2, 2,
                                    [](const ScriptArgs& a) -> Status {
                                      if (auto e = checkDataName(a[0]); !e) return e;
                                      return checkChoice(a[1], {"exists", "missing"});
                                    },
                                    [&driver](const ScriptArgs& a) {
                                      std::error_code ec;
                                      const bool exists = std::filesystem::exists(
                                          driver.engine().dataFolder() + "/" + a[0], ec);
                                      if (exists == (a[1] == "exists")) return StepResult::held();
                                      return StepResult::failed(exists ? "it exists" : "it is missing");
                                    }});
}

}  // namespace ys
