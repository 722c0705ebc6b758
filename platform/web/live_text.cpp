#include "live_text.h"

#include "platform/engine/engine.h"
#include "platform/engine/rich_text.h"

namespace ys::web {

std::string liveText(const Engine& engine, const std::vector<SpokenText>& spoken) {
  std::string said;
  for (const SpokenText& s : spoken) {
    const GameObject* o = engine.find(s.path);
    if (o == nullptr || !o->activeInHierarchy()) continue;
    if (!s.unlessShown.empty())
      if (const GameObject* cover = engine.find(s.unlessShown);
          cover != nullptr && cover->activeInHierarchy())
        continue;
    if (s.labelAlone) {
      if (!said.empty()) said += '\n';
      said += s.label;
      continue;
    }
    if (o->text() == nullptr) continue;
    const std::string plain = plainText(o->text()->text);
    if (plain.empty()) continue;
    if (!said.empty()) said += '\n';
    said += s.label + plain;
  }
  return said;
}

bool noticeHolds(const Engine& engine, const SpokenNotice& notice) {
  const GameObject* o = engine.find(notice.path);
  return o != nullptr && o->activeInHierarchy() && o->text() != nullptr && o->text()->color == notice.color;
}

}  // namespace ys::web
