#include "accessible_controls.h"

#include "platform/engine/control_label.h"
#include "platform/engine/engine.h"
#include "platform/engine/rich_text.h"

namespace ys::render {

namespace {

// A text as one line of words: a name is read out, not laid out.
void appendWords(std::string& to, const std::string& richText) {
  std::string words = plainText(richText);
  for (char& c : words)
    if (c == '\n' || c == '\t') c = ' ';
  if (words.find_first_not_of(' ') == std::string::npos) return;
  if (!to.empty()) to += ' ';
  to += words;
}

void appendShownTexts(std::string& to, const GameObject& o) {
  if (!o.activeSelf()) return;
  if (o.text() != nullptr) appendWords(to, o.text()->text);
  for (std::size_t i = 0; i < o.childCount(); ++i) appendShownTexts(to, *o.child(i));
}

std::string ownText(const GameObject& button) {
  std::string text;
  appendShownTexts(text, button);
  return text;
}

}  // namespace

std::string controlName(const GameObject& button) {
  const std::string& label = button.button() != nullptr ? button.button()->label : std::string();
  if (label.empty()) return ownText(button);
  const auto pieces = parseLabel(label);
  if (!pieces) return label;  // the scene loader refuses such a label; a hand-made object may have one
  std::string name;
  for (const LabelPiece& piece : pieces.value()) {
    switch (piece.kind) {
      case LabelPiece::Kind::Words:
        name += piece.text;
        break;
      case LabelPiece::Kind::OwnText:
        name += ownText(button);
        break;
      case LabelPiece::Kind::TextOf:
        if (const GameObject* o = findFrom(button, piece.text); o != nullptr && o->text() != nullptr) {
          std::string words;
          appendWords(words, o->text()->text);
          name += words;
        }
        break;
    }
  }
  return name;
}

std::vector<AccessibleControl> accessibleControls(const Engine& engine) {
  std::vector<AccessibleControl> controls;
  for (const GameObject* o : engine.keys().reachableButtons()) {
    AccessibleControl& c = controls.emplace_back();
    c.object = o;
    c.name = controlName(*o);
    if (o->button()->switchOn) {
      c.role = ControlRole::Switch;
      c.checked = *o->button()->switchOn;
    }
    c.rect = o->rect();
  }
  return controls;
}

}  // namespace ys::render
