#include "state_dump.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace ys {

namespace {

using Json = nlohmann::ordered_json;

// Floats print as the short number a person would write (0.3, not 0.30000001192092896).
double tidy(float value) {
  return std::round(static_cast<double>(value) * 1e6) / 1e6;
}

Json widgetsOf(const GameObject& o, const Engine& engine) {
  Json w = Json::object();
  if (const Text* t = o.text()) {
    const Outline* outline = o.outline();
    w["Text"] = {{"text", t->text},
                 {"color", toHex(t->color)},
                 {"outline", outline ? Json(outline->enabled) : Json(nullptr)}};
  }
  if (const Image* img = o.image()) {
    w["Image"] = {{"sprite", img->sprite.empty() ? Json(nullptr) : Json(img->sprite.path)},
                  {"color", toHex(img->color)},
                  {"fill", tidy(img->fillAmount())}};
  }
  if (const Button* b = o.button()) w["Button"] = {{"interactable", b->interactable}};
  if (o.music() != nullptr) w["Music"] = {{"playing", engine.playingMusic() == &o}};
  return w;
}

}  // namespace

std::string dumpState(const Engine& engine, const LoadedScene& scene) {
  Json doc = Json::object();
  doc["time_scale"] = tidy(engine.timeScale());
  doc["audio_paused"] = engine.audioPaused();
  doc["quit"] = engine.quitRequested();
  const GameObject* music = engine.playingMusic();
  doc["music"] = music ? Json(music->path()) : Json(nullptr);
  doc["log"] = engine.log().lines();
  Json fields = Json::object();
  for (const SceneFieldRecord& f : scene.fields)
    fields[f.component + "." + f.field] = f.object ? f.object->path() : f.value;
  doc["fields"] = std::move(fields);
  Json objects = Json::array();
  engine.forEachObject([&](GameObject& o) {
    objects.push_back({{"path", o.path()},
                       {"self", o.activeSelf()},
                       {"active", o.activeInHierarchy()},
                       {"widgets", widgetsOf(o, engine)}});
  });
  doc["objects"] = std::move(objects);
  // A log line may hold bytes that are not UTF-8 (a data folder's path names what the system gave):
  // they are written as U+FFFD rather than stop the dump.
  return doc.dump(2, ' ', false, Json::error_handler_t::replace);
}

}  // namespace ys
