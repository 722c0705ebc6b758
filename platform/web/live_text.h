#pragma once

#include <string>
#include <vector>

#include "platform/engine/color.h"

namespace ys {
class Engine;
}

namespace ys::web {

/// A text of the scene that a screen reader should hear: an object's Text, said after `label`; or,
/// with `labelAlone`, the label by itself while the object shows (what a screen is, as it opens).
struct SpokenText {
  std::string label;  // "A: " before an option's text; may be empty
  std::string path;   // the object, by names from the scene root
  bool labelAlone = false;
  std::string unlessShown;  // said only while this object does not show (one that covers it); may be empty
};

/// A notice said once each time it comes on: when the object's text turns to `color` (a countdown's
/// warning colour) while it shows.
struct SpokenNotice {
  std::string text;
  std::string path;
  Color color;
};

/// What the listed texts say now, one line each, in the list's order: only objects active in the
/// hierarchy with a non-empty text, without colour tags. An object that is not there says nothing.
std::string liveText(const Engine& engine, const std::vector<SpokenText>& spoken);

/// Whether the notice's condition holds now.
bool noticeHolds(const Engine& engine, const SpokenNotice& notice);

}  // namespace ys::web
