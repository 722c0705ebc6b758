#pragma once

#include <functional>
#include <memory>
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

/// A scene file read and parsed but not built yet: loadSceneFile in two halves, for a start that a
/// browser page runs in several tasks. The errors are those of loadSceneFile, each in its half.
class ParsedScene {
 public:
  ParsedScene(ParsedScene&&) noexcept;
  ParsedScene& operator=(ParsedScene&&) noexcept;
  ~ParsedScene();

  /// Whether both hold the same JSON, however each was parsed.
  bool sameAs(const ParsedScene& other) const;

 private:
  struct Document;
  explicit ParsedScene(std::unique_ptr<Document> document);
  std::unique_ptr<Document> document_;
  friend Result<ParsedScene> parseScene(std::string_view, const std::string&);
  friend class SceneBuild;
  friend class SceneParse;
};

/// The first half: the file read and its JSON parsed.
Result<ParsedScene> parseSceneFile(const std::string& path);
Result<ParsedScene> parseScene(std::string_view json, const std::string& fileName);
/// parseSceneFile in parts, for a start that a page runs in tasks (the scene's JSON parsed at once
/// held a slow phone's page some 70 ms): the file read and its structure scanned, then what lies
/// around its objects, then those objects a few at a time (each at most kScenePiece bytes of the
/// file), each put back in its place. The scene and the errors are those of parseSceneFile: a file
/// the scan cannot cut, or any part that fails, is parsed whole instead, and that parse says why.
class SceneParse {
 public:
  explicit SceneParse(std::string path, std::size_t maxPiece = kScenePiece);
  SceneParse(SceneParse&&) noexcept;
  SceneParse& operator=(SceneParse&&) noexcept;
  ~SceneParse();

  /// Does the next part; true while parts are left.
  bool step();
  /// Once step() has returned false: the parsed scene, or the error that stopped it.
  Result<ParsedScene> result() &&;

  static constexpr std::size_t kScenePiece = 16 * 1024;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

/// The second half: every object built and bound into the engine, as loadScene does.
Result<LoadedScene> buildScene(Engine& engine, const ComponentRegistry& registry, const ParsedScene& scene);

/// buildScene in parts, for a start that a page runs in tasks (the scene's 850 objects at once held a
/// slow phone's page some 170 ms): each step builds one object, then each binds one component's
/// fields, one button or one label, and the last hands the scene to the engine, which holds nothing
/// of it until then. The parsed scene must outlive it.
class SceneBuild {
 public:
  SceneBuild(Engine& engine, const ComponentRegistry& registry, const ParsedScene& scene);
  SceneBuild(SceneBuild&&) noexcept;
  SceneBuild& operator=(SceneBuild&&) noexcept;
  ~SceneBuild();

  /// Does the next part; true while parts are left (false at once after an error).
  bool step();
  /// Once step() has returned false: the scene, or the error that stopped it.
  Result<LoadedScene> result() &&;

 private:
  struct State;
  void guarded(const std::function<void()>& part);
  std::unique_ptr<State> state_;
};

}  // namespace ys
