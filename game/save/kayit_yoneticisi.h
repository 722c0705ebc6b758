#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/save/save_record_table.h"
#include "game/save/save_records.h"
#include "platform/engine/component.h"
#include "platform/files/atomic_replace.h"
#include "platform/files/files.h"
#include "platform/scene/registry.h"

namespace ys::game {

/// The save manager: when the scene starts it loads every save record of the table (save_record_table.h),
/// or the first-launch values where a file is missing, into the controller that registered it, and has
/// that controller show what it got; from then on it writes a record whole, at once, whenever a
/// controller changes one of its values. A file that was read whole but holds no valid record is kept
/// aside and its record starts afresh. A file that is there but that the system would not read (an I/O
/// error, a permission) is left where it is: its record plays with the first-launch values and is not
/// written in this run, so the next launch reads the file. A write that fails is logged, and the next
/// write of that record tries again.
class SCKayitYoneticisi : public Component {
 public:
  // Public members first, then private ones; the fields keep the game's own order within each group.
  /// The calls the loads read the save files through; tests hand in failing ones before start().
  void useReadCalls(const files::ReadCalls& calls) { readCalls_ = &calls; }
  /// The calls the writes replace the save files through; tests hand in failing ones.
  void useWriteCalls(const files::SystemCalls& calls) { writeCalls_ = &calls; }
  /// The records it keeps, instead of the game's own; tests hand in a table before start().
  void useRecords(const SaveRecordTable& records) { records_ = &records; }

  /// Finds each record's controller beside it and loads every record, in save-id order. The appearance
  /// controller must have started first: the routines that show the looks and the sound write through
  /// its own reference to this.
  void start() override;

  /// Writes the record of save id kayitID to its file at once; an id no record has is ignored.
  /// True when the file now holds the record: false when the write failed or is held back.
  bool VeriYaz(std::uint8_t kayitID);
  /// Whether the record of kayitID is written in this run at all: false for one held back since start.
  /// A purchase asks before it takes any gold, so that nothing is paid for a record that is not kept.
  bool yazilabilir(std::uint8_t kayitID) const;

  /// Loads every record again, as at start, once a game brought from another device has replaced the
  /// files: the controllers then play and show that game.
  void reloadAll();

 private:
  /// What the manager knows of one row of the table in this run.
  struct RowState {
    const SaveRecordRow* row = nullptr;
    // The row's controller, or null when this scene has none: the record is then neither read nor
    // written.
    Component* owner = nullptr;
    // The file could not be read at start: writes are held back so as not to replace a good file
    // with first-launch values; and whether that was logged.
    bool heldBack = false;
    bool heldBackLogged = false;
  };

  const SaveRecordTable* records_ = &saveRecords();
  const files::ReadCalls* readCalls_ = &files::readCalls();
  const files::SystemCalls* writeCalls_ = &files::systemCalls();
  std::vector<RowState> rows_;

  /// The state of kayitID's row, or none for an id no record has.
  RowState* stateOf(std::uint8_t kayitID);
  const RowState* stateOf(std::uint8_t kayitID) const;

  /// Fills a fresh record of kayitID from its controller and replaces the file dosyaYolu with it.
  bool VeriYaz(RowState& state, const std::string& dosyaYolu);
  /// Copies the record in the file dosyaYolu into its controller. False when the file cannot be read:
  /// it is then kept aside, or left in place with the record's writes held back, and the controller
  /// is left as it was.
  bool VeriOku(RowState& state, const std::string& dosyaYolu);
  /// Loads every record in the order of their save ids, each to its end before the next.
  void BaslangicVeriYukleyicisisi();
  /// The stored record into its controller, or its first-launch values where there is none, and then
  /// what the controller shows of it.
  void load(RowState& state);

  /// The path of a save file: the data folder followed directly by the file name.
  std::string pathOf(const std::string& dosyaYolu) const;
};

void registerSCKayitYoneticisi(ComponentRegistry& registry);

}  // namespace ys::game
