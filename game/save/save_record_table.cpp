#include "game/save/save_record_table.h"

#include <algorithm>

namespace ys::game {

Status SaveRecordTable::addRow(SaveRecordRow row) {
  for (const SaveRecordRow& taken : rows_) {
    if (taken.saveId == row.saveId)
      return Error{"save id " + std::to_string(row.saveId) + " is registered twice"};
    if (taken.fileName == row.fileName)
      return Error{"save file '" + row.fileName + "' is registered for save ids " +
                   std::to_string(taken.saveId) + " and " + std::to_string(row.saveId)};
  }
  const auto after =
      std::find_if(rows_.begin(), rows_.end(), [&](const SaveRecordRow& r) { return r.saveId > row.saveId; });
  rows_.insert(after, std::move(row));
  return {};
}

const SaveRecordRow* SaveRecordTable::find(std::uint8_t saveId) const {
  for (const SaveRecordRow& row : rows_)
    if (row.saveId == saveId) return &row;
  return nullptr;
}

std::vector<std::string> SaveRecordTable::fileNames() const {
  std::vector<std::string> names;
  names.reserve(rows_.size());
  for (const SaveRecordRow& row : rows_) names.push_back(row.fileName);
  return names;
}

}  // namespace ys::game
