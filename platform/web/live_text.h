#pragma once

#include <string>
#include <vector>

namespace ys {
class Engine;
}

namespace ys::web {

/// A text of the scene that a screen reader should hear: an object's Text, said after `label`.
struct SpokenText {
  std::string label;  // "A: " before an option's text; may be empty
  std::string path;   // the object, by names from the scene root
};

/// What the listed texts say now, one line each, in the list's order: only objects active in the
/// hierarchy with a non-empty text, without colour tags. An object that is not there says nothing.
std::string liveText(const Engine& engine, const std::vector<SpokenText>& spoken);

}  // namespace ys::web
