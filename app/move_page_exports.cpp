// The page's move panel reaches the game's move through these calls: the same steps as the command
// line's, on the data folder the page names, answered as JSON for the page to show.

#include "app/move_page_exports.h"

#include <emscripten/emscripten.h>

#include <nlohmann/json.hpp>
#include <string>

#include "game/save/move_steps.h"
#include "platform/bundle/bundle.h"

namespace {

// The answer lives until the next call; the page copies it out at once.
const char* answer(const nlohmann::json& value) {
  static std::string held;
  held = value.dump();
  return held.c_str();
}

const char* refusal(const std::string& message) {
  return answer({{"ok", false}, {"message", message}});
}

nlohmann::json sideOf(const ys::bundle::Members& members) {
  const ys::game::OyunOzeti o = ys::game::summarize(members);
  return {{"empty", members.empty()},
          {"altin", o.altin},
          {"acikKategori", o.acikKategori},
          {"sahipOlunanNesne", o.sahipOlunanNesne},
          {"oynananSoru", o.oynananSoru}};
}

}  // namespace

namespace ys {

void openPageMovePanel() {
  EM_ASM({
    const page = Module['ysPage'];
    if (page && page.openMove) page.openMove();
  });
}

}  // namespace ys

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* ys_move_export(const char* dataDir) {
  const auto bytes = ys::game::exportGame(dataDir);
  if (!bytes) return refusal(bytes.error().message);
  return answer({{"ok", true}, {"code", ys::bundle::toText(bytes.value())}});
}

EMSCRIPTEN_KEEPALIVE const char* ys_move_preview(const char* dataDir, const char* code) {
  const auto bytes = ys::bundle::fromText(code);
  if (!bytes) return refusal(bytes.error().message);
  const auto preview = ys::game::previewImport(dataDir, bytes.value());
  if (!preview) return refusal(preview.error().message);
  return answer(
      {{"ok", true}, {"here", sideOf(preview.value().here)}, {"incoming", sideOf(preview.value().incoming)}});
}

EMSCRIPTEN_KEEPALIVE const char* ys_move_import(const char* dataDir, const char* code) {
  const auto bytes = ys::bundle::fromText(code);
  if (!bytes) return refusal(bytes.error().message);
  const auto line = ys::game::importGame(dataDir, bytes.value());
  if (!line) return refusal(line.error().message);
  return answer({{"ok", true}, {"message", line.value()}});
}

EMSCRIPTEN_KEEPALIVE int ys_move_can_undo(const char* dataDir) {
  return ys::game::canUndoImport(dataDir) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE const char* ys_move_undo(const char* dataDir) {
  const auto line = ys::game::undoImport(dataDir);
  if (!line) return refusal(line.error().message);
  return answer({{"ok", true}, {"message", line.value()}});
}
}
