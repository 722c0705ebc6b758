#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/result.h"
#include "platform/engine/engine.h"
#include "platform/scene/registry.h"
#include "platform/scene/scene_loader.h"

namespace ys {

/// A target of a script line, as written:
///   /Name/Name/#2                 by names from a root; "#n" is child n
///   @Component.field/#0/Name      the object a scene field points to, then steps from there
///   @Component.part.name/#0       a part of the component's table of parts (scene_parts.h), found
///                                 under the field that holds it; @Component.field.part.name picks
///                                 the field where one table serves several
///   &Component.Handler(arg)       the button bound to that handler with that argument
struct Target {
  enum class Kind { Object, Field, Handler };
  Kind kind = Kind::Object;
  std::string component;           // Field and Handler
  std::string member;              // the field, the part ("dogruPopUp.mesaj") or the handler
  HandlerArg arg;                  // Handler: none, an integer or a boolean
  std::vector<std::string> steps;  // names or "#n"
  std::string text;                // as written
};

/// Reads a target; an error when its syntax is wrong.
Result<Target> parseTarget(std::string_view text);

/// Where a field target starts: the scene field and the steps from its object, the part's own steps
/// first. With no registry a member is taken for a field as written; with one, a member that names
/// neither a field nor a part of a registered component is an error, as is a part that several
/// fields hold when the target does not say which.
struct FieldStart {
  std::string field;
  std::vector<std::string> steps;
};
Result<FieldStart> fieldStartOf(const Target& target, const ComponentRegistry* registry);

/// The object a target names now, or why there is none.
Result<GameObject*> resolveTarget(const Target& target, const Engine& engine, const LoadedScene& scene,
                                  const ComponentRegistry* registry);

}  // namespace ys
