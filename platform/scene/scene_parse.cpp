/*
 * Parses a scene file as a small state machine: each step() does the work of one stage, and the
 * pieces stage takes one piece per call. The skeleton from cutJson becomes doc, and each piece is
 * then parsed out of text into the null that holds its place. When the cut, a parse or a placement
 * fails, parseWhole starts again from text, so text must stay unchanged until the stage is done.
 * result() dereferences an optional that is filled only on reaching done, so it may be called only
 * after step() has returned false.
 */
#include <nlohmann/json.hpp>
#include <optional>

#include "platform/scene/json_pieces.h"
#include "platform/scene/scene_document.h"
#include "platform/scene/scene_loader.h"

namespace ys {

using nlohmann::json;

struct SceneParse::State {
  enum class Stage { read, scan, skeleton, pieces, done };
  std::string path;
  std::size_t maxPiece = 0;
  Stage stage = Stage::read;
  std::string text;
  CutJson cut;
  std::size_t nextPiece = 0;
  json doc;
  std::optional<Result<ParsedScene>> result;

  // The whole text at once: what a file that cannot be cut, or a part that fails, comes to.
  void parseWhole() {
    result.emplace(parseScene(text, path));
    stage = Stage::done;
  }

  // The scene handed over once every piece is in its place.
  void finishOnceWhole() {
    // Also called right after the skeleton, so that a cut without pieces ends there and
    // placeNextPiece never indexes an empty list.
    if (nextPiece < cut.pieces.size()) return;
    auto document = std::make_unique<ParsedScene::Document>();
    document->doc = std::move(doc);
    document->fileName = path;
    result.emplace(ParsedScene(std::move(document)));
    stage = Stage::done;
  }

  // The next piece parsed and put where its null stands in the skeleton; false if there is no such place.
  bool placeNextPiece() {
    const JsonPiece& piece = cut.pieces[nextPiece++];
    json* at = &doc;
    for (const JsonStep& step : piece.path) {
      if (step.isKey) {
        if (!at->is_object()) return false;
        const auto found = at->find(std::string(step.key));
        if (found == at->end()) return false;
        at = &*found;
      } else {
        if (!at->is_array() || step.index >= at->size()) return false;
        at = &(*at)[step.index];
      }
    }
    // Anything but null here means the path leads to real data, which the piece would overwrite.
    if (!at->is_null()) return false;
    const auto from = text.begin() + static_cast<std::ptrdiff_t>(piece.offset);
    *at = json::parse(from, from + static_cast<std::ptrdiff_t>(piece.size));
    return true;
  }
};

SceneParse::SceneParse(std::string path, std::size_t maxPiece) : state_(std::make_unique<State>()) {
  state_->path = std::move(path);
  state_->maxPiece = maxPiece;
}
SceneParse::SceneParse(SceneParse&&) noexcept = default;
SceneParse& SceneParse::operator=(SceneParse&&) noexcept = default;
SceneParse::~SceneParse() = default;

bool SceneParse::step() {
  State& s = *state_;
  using Stage = State::Stage;
  try {
    switch (s.stage) {
      case Stage::read: {
        auto text = readSceneText(s.path);
        if (!text) {
          // With no text read there is nothing to parse whole, so the read error itself becomes
          // the result.
          s.result.emplace(text.error());
          s.stage = Stage::done;
          break;
        }
        s.text = std::move(text).value();
        s.stage = Stage::scan;
        break;
      }
      case Stage::scan: {
        auto cut = cutJson(s.text, s.maxPiece);
        if (!cut) {
          s.parseWhole();
          break;
        }
        s.cut = std::move(*cut);
        s.stage = Stage::skeleton;
        break;
      }
      case Stage::skeleton:
        s.doc = json::parse(s.cut.skeleton);
        s.stage = Stage::pieces;
        s.finishOnceWhole();
        break;
      case Stage::pieces:
        if (!s.placeNextPiece()) {
          s.parseWhole();
          break;
        }
        s.finishOnceWhole();
        break;
      case Stage::done:
        break;
    }
  } catch (const json::exception&) {
    // A parse error from a piece would count its position from the start of that piece; parsing
    // the whole text again gives positions in the file.
    s.parseWhole();
  }
  if (s.stage == Stage::done) {
    // Neither the text nor the pieces are needed once a result stands, so their memory is released
    // before the scene is built.
    s.text = {};
    s.cut = {};
  }
  return s.stage != Stage::done;
}

Result<ParsedScene> SceneParse::result() && {
  return std::move(*state_->result);
}

}  // namespace ys
