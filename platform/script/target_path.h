#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/scene/scene_loader.h"

namespace ys {

/// A target of a script line, as written:
///   /Name/Name/#2                 by names from a root; "#n" is child n
///   @Component.field/#0/Name      the object a scene field points to, then steps from there
///   &Component.Handler(arg)       the button bound to that handler with that argument
struct Target {
  enum class Kind { Object, Field, Handler };
  Kind kind = Kind::Object;
  std::string component;           // Field and Handler
  std::string member;              // the field or the handler
  HandlerArg arg;                  // Handler: none, an integer or a boolean
  std::vector<std::string> steps;  // names or "#n"
  std::string text;                // as written
};

/// Reads a target; an error message when its syntax is wrong.
std::optional<std::string> parseTarget(std::string_view text, Target& out);

/// The object a target names now, or nullptr with the reason in `why`.
GameObject* resolveTarget(const Target& target, const Engine& engine, const LoadedScene& scene,
                          std::string& why);

}  // namespace ys
