#include "live_text.h"

#include "platform/engine/engine.h"
#include "platform/engine/rich_text.h"

namespace ys::web {

std::string liveText(const Engine& engine, const std::vector<SpokenText>& spoken) {
  std::string said;
  for (const SpokenText& s : spoken) {
    const GameObject* o = engine.find(s.path);
    if (o == nullptr || !o->activeInHierarchy() || o->text() == nullptr) continue;
    const std::string plain = plainText(o->text()->text);
    if (plain.empty()) continue;
    if (!said.empty()) said += '\n';
    said += s.label + plain;
  }
  return said;
}

}  // namespace ys::web
