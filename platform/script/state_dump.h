#pragma once

#include <string>

#include "platform/engine/engine.h"
#include "platform/scene/scene_loader.h"

namespace ys {

/// The engine's state as one JSON object: time_scale, audio_paused, quit, music, log, fields (each
/// scene field as "Component.field": "/path") and objects, a flat list in drawing order of
/// {path, self, active, widgets}. Paths use names, colours are #RRGGBBAA, a missing sprite is null.
std::string dumpState(const Engine& engine, const LoadedScene& scene);

}  // namespace ys
