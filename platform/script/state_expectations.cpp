#include <cmath>

#include "builtin_commands.h"
#include "command_support.h"
#include "number_text.h"
#include "platform/engine/rich_text.h"
#include "script_regex.h"

namespace ys {

namespace {

// Numbers in the scene are floats: a value within this of the expected one holds.
constexpr double kNumberTolerance = 0.0001;

std::string onOff(bool on) {
  return on ? "on" : "off";
}
std::string trueFalse(bool b) {
  return b ? "true" : "false";
}

Status checkValue(const std::string& prop, const std::string& value) {
  if (prop == "active" || prop == "self" || prop == "interactable")
    return checkChoice(value, {"true", "false"});
  if (prop == "outline") return checkChoice(value, {"on", "off"});
  if (prop == "motion") return checkChoice(value, {"moving", "rest"});
  if (prop == "fill" && !parseNumber(value)) return Error{"the fill must be a number, not '" + value + "'"};
  if (prop == "color" && !parseHexColor(value))
    return Error{"a colour is #RRGGBB or #RRGGBBAA, not '" + value + "'"};
  if (prop == "text~") return checkRegex(value);
  return {};
}

StepResult compare(const std::string& what, const std::string& found, const std::string& expected) {
  if (found == expected) return StepResult::held();
  return StepResult::failed(what + " is " + found);
}

StepResult expectOnText(const GameObject& o, const std::string& prop, const std::string& value) {
  const Text* t = o.text();
  if (t == nullptr) return StepResult::failed(lacks(o, "Text"));
  if (prop == "text") return compare("the text", quoted(t->text), quoted(value));
  if (prop == "plain") return compare("the plain text", quoted(plainText(t->text)), quoted(value));
  if (regexFinds(value, t->text)) return StepResult::held();
  return StepResult::failed("the text is " + quoted(t->text));
}

StepResult expectOnImage(const GameObject& o, const std::string& prop, const std::string& value) {
  const Image* img = o.image();
  if (img == nullptr) return StepResult::failed(lacks(o, "Image"));
  if (prop == "sprite") return compare("the sprite", img->sprite.empty() ? "none" : img->sprite.path, value);
  if (std::fabs(img->fillAmount() - *parseNumber(value)) <= kNumberTolerance) return StepResult::held();
  return StepResult::failed("the fill is " + formatShort(img->fillAmount()));
}

StepResult expectProperty(const GameObject& o, const std::string& prop, const std::string& value) {
  if (prop == "active") return compare("active", trueFalse(o.activeInHierarchy()), value);
  if (prop == "self") return compare("self", trueFalse(o.activeSelf()), value);
  if (prop == "text" || prop == "text~" || prop == "plain") return expectOnText(o, prop, value);
  if (prop == "sprite" || prop == "fill") return expectOnImage(o, prop, value);
  if (prop == "color") {
    // The colour of the text where there is one, otherwise of the image.
    const Color* c = o.text() ? &o.text()->color : o.image() ? &o.image()->color : nullptr;
    if (c == nullptr) return StepResult::failed(lacks(o, "Text and no Image"));
    return compare("the colour", toHex(*c), toHex(*parseHexColor(value)));
  }
  if (prop == "interactable") {
    if (o.button() == nullptr) return StepResult::failed(lacks(o, "Button"));
    return compare("interactable", trueFalse(o.button()->interactable), value);
  }
  if (o.outline() == nullptr) return StepResult::failed(lacks(o, "Outline"));
  return compare("the outline", onOff(o.outline()->enabled), value);
}

// Whether the object is drawn away from its resting pose by a motion of its own (not its ancestors').
StepResult expectMotion(const Engine& engine, const GameObject& o, const std::string& value) {
  if (o.motion() == nullptr) return StepResult::failed("it has no motion");
  const Pose pose = engine.motion().poseOf(o);
  return compare("its motion", pose == Pose{} ? "rest" : "moving", value);
}

StepResult expectEngine(const ScriptDriver& driver, const std::string& prop, const std::string& value) {
  const Engine& engine = driver.engine();
  if (prop == "time-scale") {
    if (std::fabs(engine.timeScale() - *parseNumber(value)) <= kNumberTolerance) return StepResult::held();
    return StepResult::failed("the time scale is " + formatShort(engine.timeScale()));
  }
  if (prop == "audio-paused") return compare("audio-paused", trueFalse(engine.audioPaused()), value);
  if (prop == "quit") return compare("quit", trueFalse(engine.quitRequested()), value);
  const GameObject* playing = engine.playingMusic();
  const std::string found = playing ? singleQuoted(playing->path()) : "none";
  if (value == "none") return compare("the music", found, "none");
  const Result<GameObject*> expected = findTarget(driver, value);
  if (expected && expected.value() == playing) return StepResult::held();
  return StepResult::failed("the music is " + found +
                            (expected ? "" : " (" + expected.error().message + ")"));
}

}  // namespace

void addStateExpectations(ScriptDriver& driver) {
  driver.addCommand(
      "expect", {3, 3,
                 [&driver](const ScriptArgs& a) -> Status {
                   if (auto e = checkTarget(driver, a[0]); !e) return e;
                   if (auto e = checkChoice(a[1], {"active", "self", "text", "text~", "plain", "color",
                                                   "sprite", "fill", "interactable", "outline", "motion"});
                       !e)
                     return e;
                   return checkValue(a[1], a[2]);
                 },
                 [&driver](const ScriptArgs& a) {
                   const Result<GameObject*> o = findTarget(driver, a[0]);
                   if (!o) return StepResult::failed(o.error().message);
                   if (a[1] == "motion") return expectMotion(driver.engine(), *o.value(), a[2]);
                   return expectProperty(*o.value(), a[1], a[2]);
                 }});
  driver.addCommand("expect-engine",
                    {2, 2,
                     [&driver](const ScriptArgs& a) -> Status {
                       if (auto e = checkChoice(a[0], {"time-scale", "audio-paused", "quit", "music"}); !e)
                         return e;
                       if (a[0] == "time-scale" && !parseNumber(a[1]))
                         return Error{"the time scale must be a number, not '" + a[1] + "'"};
                       if (a[0] == "audio-paused" || a[0] == "quit")
                         return checkChoice(a[1], {"true", "false"});
                       if (a[0] == "music" && a[1] != "none") return checkTarget(driver, a[1]);
                       return {};
                     },
                     [&driver](const ScriptArgs& a) { return expectEngine(driver, a[0], a[1]); }});
}

}  // namespace ys
