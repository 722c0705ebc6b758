#include "app/legacy_data.h"

#include <unistd.h>

#include <vector>

#include "app/app_folders.h"
#include "game/save/save_record_table.h"
#include "game/startup/baslangic.h"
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

std::optional<std::string> adoptLegacyData(const std::string& legacy, const std::string& current) {
  const std::vector<std::string> names = gameEntries();
  if (!files::holdsAny(legacy, names) || files::holdsAny(current, names)) return std::nullopt;
  if (const files::Status moved = files::moveEntries(legacy, current, names); !moved)
    return "Eski kayıtlar taşınamadı: " + moved.error().message;
  // Only folders left empty go: rmdir refuses one that still holds anything.
  if (::rmdir(legacy.c_str()) == 0) ::rmdir(parentOf(legacy).c_str());
  return std::nullopt;
}

}  // namespace ys
