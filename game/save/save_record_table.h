#pragma once

// The table of the game's save records. Each record is registered by the subsystem whose controller
// holds its values: its save id, its file, its first-launch values, how its values go into a record
// and back, and what the controller shows once the record is loaded. The save manager walks this
// table alone, so it knows no controller, and a new record is one registration in its own subsystem.

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "game/save/record_shape.h"
#include "platform/base/result.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"

namespace ys::game {

/// How a subsystem ties a record class to the controller `Owner` that holds its values. `Record`
/// brings `saveId`, `fileName` and `shape()` (see record_shape.h for versions).
template <class Record, class Owner>
struct RecordBinding {
  /// The values where there is no file; for a versioned record, also what an older file lacks.
  Record firstLaunch{};
  /// The controller's current values into a fresh record, for a write.
  void (*fill)(Record& record, const Owner& owner) = nullptr;
  /// A record read or the first-launch values into the controller, as they stand.
  void (*copy)(const Record& record, Owner& owner) = nullptr;
  /// What the controller shows of the record just loaded; may be left out.
  void (*show)(Owner& owner) = nullptr;
};

/// One row of the table: a record with its controller's type erased. The operations take the
/// controller the row found beside the save manager.
struct SaveRecordRow {
  std::uint8_t saveId = 0;
  /// The file's name in the data folder, with its leading "/".
  std::string fileName;
  /// The row's controller among the components beside `manager`, or null when the scene has none.
  std::function<Component*(const Component& manager)> findOwner;
  /// The record's bytes from the controller's current values.
  std::function<Result<std::vector<std::uint8_t>>(const Component& owner)> encode;
  /// The record in `bytes` into the controller; an error, and the controller untouched, when the
  /// bytes hold no such record (marked `unreadableNow` when they come from a later release).
  std::function<Status(std::span<const std::uint8_t> bytes, Component& owner)> decode;
  /// The first-launch values into the controller.
  std::function<void(Component& owner)> setDefaults;
  /// The controller's display routines for the record just loaded.
  std::function<void(Component& owner)> show;
};

/// The records, kept in save-id order: the order they are loaded in.
class SaveRecordTable {
 public:
  /// Registers `Record`, held by `Owner`; refused when its save id or file name is taken already.
  template <class Record, class Owner>
  Status add(const RecordBinding<Record, Owner>& binding);

  const std::vector<SaveRecordRow>& rows() const { return rows_; }
  /// The row of `saveId`, or null.
  const SaveRecordRow* find(std::uint8_t saveId) const;
  /// Every file name, in save-id order.
  std::vector<std::string> fileNames() const;

 private:
  Status addRow(SaveRecordRow row);
  std::vector<SaveRecordRow> rows_;
};

/// Every record of the game, registered once by the subsystems that own them.
const SaveRecordTable& saveRecords();

template <class Record, class Owner>
Status SaveRecordTable::add(const RecordBinding<Record, Owner>& binding) {
  SaveRecordRow row;
  row.saveId = Record::saveId;
  row.fileName = Record::fileName;
  row.findOwner = [](const Component& manager) -> Component* { return manager.getComponent<Owner>(); };
  row.encode = [binding](const Component& owner) -> Result<std::vector<std::uint8_t>> {
    Record record = binding.firstLaunch;
    binding.fill(record, static_cast<const Owner&>(owner));
    return writeRecord(record);
  };
  row.decode = [binding](std::span<const std::uint8_t> bytes, Component& owner) -> Status {
    const auto record = readRecord<Record>(bytes, binding.firstLaunch);
    if (!record) return record.error();
    binding.copy(record.value(), static_cast<Owner&>(owner));
    return {};
  };
  row.setDefaults = [binding](Component& owner) {
    binding.copy(binding.firstLaunch, static_cast<Owner&>(owner));
  };
  row.show = [binding](Component& owner) {
    if (binding.show) binding.show(static_cast<Owner&>(owner));
  };
  return addRow(std::move(row));
}

}  // namespace ys::game
