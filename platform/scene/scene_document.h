#pragma once

// What a parsed scene holds, shared by the loader and the parse in parts; not for the loader's users.

#include <nlohmann/json.hpp>
#include <string>

#include "platform/scene/scene_loader.h"

namespace ys {

struct ParsedScene::Document {
  nlohmann::json doc;
  std::string fileName;
};

/// The scene file's text, or why it cannot be read.
Result<std::string> readSceneText(const std::string& path);

}  // namespace ys
