#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/result.h"
#include "platform/engine/engine.h"
#include "registry.h"

namespace ys {

/// One scene field of a controller as the scene file gives it ("SCYarismaIslemleri.soruMetni" -> path).
struct SceneFieldRecord {
  std::string component;
  std::string field;
  std::string value;             // as written in the file
  GameObject* object = nullptr;  // what an object, text, image, outline or button field points to
};

struct LoadedScene {
  std::vector<SceneFieldRecord> fields;
};

/// Loads a scene file into an engine that holds no scene yet: builds every object and widget,
/// constructs the components, then binds fields and buttons in a second pass, where each field's object
/// must also hold the children its component declared it needs (ComponentType::needs), and registers the
/// components in the order the file lists them. On error returns one message naming the file,
/// the object and the key, and leaves the engine as it was: nothing is half-loaded.
Result<LoadedScene> loadScene(Engine& engine, const ComponentRegistry& registry, std::string_view json,
                              const std::string& fileName);

/// Reads the file and loads it as above.
Result<LoadedScene> loadSceneFile(Engine& engine, const ComponentRegistry& registry, const std::string& path);

}  // namespace ys
