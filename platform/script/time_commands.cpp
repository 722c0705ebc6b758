#include <cmath>

#include "builtin_commands.h"
#include "number_text.h"

namespace ys {

namespace {
// A typo such as "frames 60000000000" should be an error, not a run that never ends.
constexpr std::int64_t kMaxFrames = 10'000'000;
constexpr double kFrameOf60Hz = 1.0 / 60.0;

Status checkFrameCount(const std::string& text) {
  const auto n = parseInteger(text);
  if (!n || *n < 0 || *n > kMaxFrames)
    return Error{"the frame count must be a whole number from 0 to " + std::to_string(kMaxFrames) +
                 ", not '" + text + "'"};
  return {};
}

Status checkSeconds(const std::string& text, const char* what) {
  const auto s = parseNumber(text);
  if (!s || *s < 0)
    return Error{std::string(what) + " must be a number of seconds, 0 or more, not '" + text + "'"};
  return {};
}

// Frames of 1/60 s that cover `seconds`, or nothing when that is more than kMaxFrames (or `seconds` is
// not a number of seconds at all); the tolerance keeps 0.3 s at 18 frames despite rounding. The range
// is checked on the double, so the conversion never sees a value it cannot hold.
std::optional<std::uint64_t> framesFor(double seconds) {
  const double frames = std::ceil(seconds * 60.0 - 1e-9);
  if (!(frames >= 0.0 && frames <= static_cast<double>(kMaxFrames))) return std::nullopt;
  return static_cast<std::uint64_t>(frames);
}
}  // namespace

void addTimeCommands(ScriptDriver& driver) {
  driver.addCommand("frames", {1, 2,
                               [](const ScriptArgs& a) -> Status {
                                 if (auto e = checkFrameCount(a[0]); !e) return e;
                                 if (a.size() == 2) return checkSeconds(a[1], "the frame time");
                                 return {};
                               },
                               [&driver](const ScriptArgs& a) {
                                 const double dt = a.size() == 2 ? *parseNumber(a[1]) : kFrameOf60Hz;
                                 driver.runFrames(static_cast<std::uint64_t>(*parseInteger(a[0])), dt);
                                 return StepResult::held();
                               }});
  driver.addCommand("wait", {1, 1,
                             [](const ScriptArgs& a) -> Status {
                               if (auto e = checkSeconds(a[0], "the wait"); !e) return e;
                               if (!framesFor(*parseNumber(a[0])))
                                 return Error{"the wait is too long: at most " + std::to_string(kMaxFrames) +
                                              " frames of 1/60 s, not '" + a[0] + "'"};
                               return {};
                             },
                             [&driver](const ScriptArgs& a) {
                               driver.runFrames(*framesFor(*parseNumber(a[0])), kFrameOf60Hz);
                               return StepResult::held();
                             }});
}

}  // namespace ys
