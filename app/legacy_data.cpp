#include "app/legacy_data.h"

#include <unistd.h>

#include <cstdint>
#include <span>
#include <vector>

#include "app/app_folders.h"
#include "game/save/save_record_table.h"
#include "game/startup/baslangic.h"
#include "platform/files/atomic_replace.h"
#include "platform/files/files.h"
#include "platform/files/move_entries.h"

namespace ys {

namespace {

std::vector<std::string> gameEntries() {
  std::vector<std::string> names = game::saveRecords().fileNames();
  names.emplace_back(game::kVarsayilanOyunKlasoru);
  return names;
}

std::string parentOf(const std::string& folder) {
  return folder.substr(0, folder.find_last_of('/'));
}

}  // namespace

std::optional<std::string> legacyDataFolder() {
  const auto base = dataHome();
  if (!base) return std::nullopt;
  return *base + "/YediSoru/YediSoru";
}

LegacyAdoption adoptLegacyData(const std::string& legacy, const std::string& current) {
  const std::vector<std::string> names = gameEntries();
  const std::string mark = current + kLegacyMoveMark;
  const bool underWay = files::fileExists(mark);
  const bool oldSaves = files::holdsAny(legacy, names);
  if (!oldSaves && underWay) {
    // Everything had moved when the last start stopped; only the mark and the old folders were left.
    ::unlink(mark.c_str());
    if (::rmdir(legacy.c_str()) == 0) ::rmdir(parentOf(legacy).c_str());
  }
  if (!oldSaves || (!underWay && files::holdsAny(current, names))) return {current, {}};

  const auto playOld = [&](const std::string& why) {
    return LegacyAdoption{legacy,
                          Error{"Eski kayıtlar taşınamadı, bu oturum eski klasörden oynanıyor: " + why}};
  };
  // The mark is down before the first entry moves, so that a start after a kill knows the move is its own.
  if (!underWay) {
    const std::string text = legacy + "\n";
    const auto marked = files::replaceAtomically(
        mark, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    if (!marked) return playOld(marked.error().message);
  }
  const files::Status moved = files::moveEntries(legacy, current, names);
  if (moved) {
    ::unlink(mark.c_str());
    // Only folders left empty go: rmdir refuses one that still holds anything.
    if (::rmdir(legacy.c_str()) == 0) ::rmdir(parentOf(legacy).c_str());
    return {current, {}};
  }
  // Whatever moved in an earlier, interrupted start goes back too: the saves are played whole, from one
  // folder. What cannot go back keeps the mark, and the next start carries the move on.
  if (const files::Status back = files::moveEntries(current, legacy, names); !back)
    return playOld(moved.error().message + "; " + back.error().message);
  ::unlink(mark.c_str());
  return playOld(moved.error().message);
}

}  // namespace ys
