// The rules that generate the rows of the numbered parts of the settings screen.

#include "game/appearance/settings_scene_parts.h"

#include <stdexcept>

namespace ys::game {

namespace {

// Built by appending: GCC 12 warns falsely (-Wrestrict) on "#" + std::to_string(n) here.
std::string step(std::size_t child) {
  std::string s(1, '#');
  s += std::to_string(child);
  return s;
}

std::string numbered(const std::string& name, int n) {
  std::string s = name;
  s += '[';
  s += std::to_string(n);
  s += ']';
  return s;
}

}  // namespace

ScenePartTable<AyarSayfalari> ayarSayfalariParts() {
  ScenePartTable<AyarSayfalari> rows;
  for (int n = 1; n <= AyarSayfalari::kPages; ++n)
    rows.push_back({numbered("ayarSayfalari.sayfa", n), step(static_cast<std::size_t>(n)),
                    [n](AyarSayfalari& s, GameObject& o) { s.sayfa[static_cast<std::size_t>(n)] = &o; }});
  return rows;
}

const std::vector<GameObject*>& NesneListesi::kilitleri(int k) const {
  static const std::vector<GameObject*> none;
  return k >= 1 && k <= kMaxLooks ? kilitler[static_cast<std::size_t>(k - 1)] : none;
}

ScenePartTable<NesneListesi> nesneListesiParts(const std::string& list, int looks, int defaultLook,
                                               const std::vector<KilitOgesi>& elements) {
  if (looks < 1 || looks > NesneListesi::kMaxLooks) throw std::logic_error(list + ": too many looks");
  ScenePartTable<NesneListesi> rows;
  for (int k = 1; k <= looks; ++k) {
    if (k == defaultLook) continue;  // a default is never sold, so its entry has nothing to unlock
    const auto entry = static_cast<std::size_t>(k - 1);
    for (const KilitOgesi& e : elements)
      rows.push_back({numbered(list + "." + e.name, k), step(entry) + "/" + step(e.child),
                      [entry](NesneListesi& l, GameObject& o) { l.kilitler[entry].push_back(&o); }});
  }
  return rows;
}

}  // namespace ys::game
