#include "builtin_commands.h"
#include "command_support.h"

namespace ys {

namespace {

constexpr std::string_view kShift = "Shift+";

// "AC Back" may be written as one quoted word or as two; "Shift+Tab" turns the walk around.
struct KeyWord {
  std::string name;
  bool shift = false;
};

KeyWord keyWord(const ScriptArgs& a) {
  KeyWord k;
  k.name = a[0];
  for (std::size_t i = 1; i < a.size(); ++i) k.name += " " + a[i];
  if (k.name.compare(0, kShift.size(), kShift) == 0) {
    k.shift = true;
    k.name.erase(0, kShift.size());
  }
  return k;
}

Status checkKey(const ScriptArgs& a) {
  const KeyWord k = keyWord(a);
  if (isWalkKey(k.name) || (!k.shift && isKeyName(k.name))) return {};
  std::string why = "'";
  if (k.shift) why += kShift;
  why += k.name;
  why += "' is not a key name";
  return Error{why};
}

StepResult expectFocus(ScriptDriver& driver, const ScriptArgs& a) {
  const GameObject* shown = driver.engine().keys().shownFocus();
  const GameObject* wanted = nullptr;
  if (a[0] != "none") {
    const Result<GameObject*> target = findTarget(driver, a[0]);
    if (!target) return StepResult::failed(target.error().message);
    wanted = target.value();
  }
  if (shown == wanted) return StepResult::held();
  return StepResult::failed(shown == nullptr ? std::string("no focus is shown")
                                             : "the focus is on '" + shown->path() + "'");
}

}  // namespace

void addKeyCommands(ScriptDriver& driver) {
  driver.addCommand("key", {1, 2, checkKey, [&driver](const ScriptArgs& a) {
                              const KeyWord k = keyWord(a);
                              driver.engine().keys().pressKey(k.name, k.shift);
                              return StepResult::held();
                            }});
  driver.addCommand("pad", {1, 1,
                            [](const ScriptArgs& a) -> Status {
                              if (isPadButtonName(a[0])) return {};
                              return Error{"'" + a[0] + "' is not a gamepad button name"};
                            },
                            [&driver](const ScriptArgs& a) {
                              driver.engine().keys().pressPad(a[0]);
                              return StepResult::held();
                            }});
  driver.addCommand("expect-focus", {1, 1,
                                     [&driver](const ScriptArgs& a) -> Status {
                                       if (a[0] == "none") return {};
                                       return checkTarget(driver, a[0]);
                                     },
                                     [&driver](const ScriptArgs& a) { return expectFocus(driver, a); }});
}

}  // namespace ys
