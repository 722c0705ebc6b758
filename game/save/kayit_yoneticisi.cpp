#include "game/save/kayit_yoneticisi.h"

#include <utility>

#include "game/save/kept_aside.h"
#include "game/save/save_file.h"
#include "platform/engine/engine.h"
#include "platform/files/atomic_replace.h"

namespace ys::game {

namespace {

void keepUnreadableFileAside(Engine& engine, const std::string& path, const std::string& problem) {
  const auto kept = keepAside(path);
  if (kept) {
    engine.logLine("save file '" + path + "' cannot be read, kept aside as '" + kept.value() +
                   "', first-launch values used: " + problem);
  } else {
    // Whatever stops the rename in this folder also stops the atomic replace, so the file survives.
    engine.logLine("save file '" + path + "' cannot be read nor kept aside, first-launch values used: " +
                   problem + "; " + kept.error().message);
  }
}

}  // namespace

void SCKayitYoneticisi::start() {
  rows_.clear();
  for (const SaveRecordRow& row : records_->rows()) {
    Component* owner = row.findOwner(*this);
    if (owner == nullptr)
      engine().logLine("save id " + std::to_string(row.saveId) + " has no controller in this scene");
    rows_.push_back({.row = &row, .owner = owner});
  }
  // A crash in the middle of a write leaves its temporary file beside the save (the save itself is
  // whole); clear those away before loading so they do not pile up from one launch to the next.
  for (const RowState& state : rows_) {
    const auto swept = files::removeStaleTemporaries(pathOf(state.row->fileName));
    if (!swept) {
      // The loads below report any file they cannot read; leftovers wait for a later launch.
      engine().logLine("data folder not swept of unfinished writes: " + swept.error().message);
      break;
    }
  }
  BaslangicVeriYukleyicisisi();
}

bool SCKayitYoneticisi::VeriYaz(std::uint8_t kayitID) {
  if (RowState* state = stateOf(kayitID)) return VeriYaz(*state, state->row->fileName);
  return false;  // no record has any other id
}

bool SCKayitYoneticisi::yazilabilir(std::uint8_t kayitID) const {
  const RowState* state = stateOf(kayitID);
  return state != nullptr && !state->heldBack;
}

SCKayitYoneticisi::RowState* SCKayitYoneticisi::stateOf(std::uint8_t kayitID) {
  return const_cast<RowState*>(std::as_const(*this).stateOf(kayitID));
}

const SCKayitYoneticisi::RowState* SCKayitYoneticisi::stateOf(std::uint8_t kayitID) const {
  for (const RowState& state : rows_)
    if (state.row->saveId == kayitID) return state.owner ? &state : nullptr;
  return nullptr;
}

// A failed write leaves the old file whole (the replace is atomic) and the controller keeps its new
// value, so the game goes on and the next write of the record carries it.
bool SCKayitYoneticisi::VeriYaz(RowState& state, const std::string& dosyaYolu) {
  const std::string kayitID = std::to_string(state.row->saveId);
  if (state.heldBack) {
    if (!state.heldBackLogged)
      engine().logLine("save id " + kayitID + " not written in this run: its file '" + pathOf(dosyaYolu) +
                       "' could not be read at start and is kept as it is");
    state.heldBackLogged = true;
    return false;
  }
  const auto bytes = state.row->encode(*state.owner);
  const Status status = bytes ? files::replaceAtomically(pathOf(dosyaYolu), bytes.value(), *writeCalls_)
                              : Status{bytes.error()};
  if (!status) engine().logLine("save id " + kayitID + " not written: " + status.error().message);
  return status.ok();
}

// Only a file read whole and found wrong is damage; one the system would not read now may be a good
// save, so it stays where it is for the next launch.
bool SCKayitYoneticisi::VeriOku(RowState& state, const std::string& dosyaYolu) {
  const std::string path = pathOf(dosyaYolu);
  const auto bytes = files::readAll(path, nrbf::kMaxStreamBytes, *readCalls_);
  Status read = bytes ? state.row->decode(bytes.value(), *state.owner) : Status{bytes.error()};
  if (read) return true;
  // The file's bytes came whole but hold no record: the message names the file as a read error does.
  const Error problem =
      bytes ? Error{path + ": " + read.error().message, read.error().unreadableNow} : read.error();
  if (problem.unreadableNow) {
    engine().logLine("save file '" + path +
                     "' cannot be read now, left in place, first-launch values used: " + problem.message);
    state.heldBack = true;
  } else {
    keepUnreadableFileAside(engine(), path, problem.message);
  }
  return false;
}

void SCKayitYoneticisi::reloadAll() {
  // The files are new: what held a record's writes back was about the files they replaced.
  for (RowState& state : rows_) state.heldBack = state.heldBackLogged = false;
  BaslangicVeriYukleyicisisi();
}

void SCKayitYoneticisi::BaslangicVeriYukleyicisisi() {
  for (RowState& state : rows_)
    if (state.owner) load(state);
}

void SCKayitYoneticisi::load(RowState& state) {
  // Anything at the path counts as there: a folder or a broken link in its place is a damaged save,
  // kept aside like a broken file, so the record's later writes can land.
  const std::string& dosyaYolu = state.row->fileName;
  const bool loaded = somethingAt(pathOf(dosyaYolu)) && VeriOku(state, dosyaYolu);
  if (!loaded) state.row->setDefaults(*state.owner);
  // Each load ends with the display routines of its record, in the order the game shows them.
  state.row->show(*state.owner);
}

std::string SCKayitYoneticisi::pathOf(const std::string& dosyaYolu) const {
  return recordFilePath(engine().dataFolder(), dosyaYolu.c_str());
}

// ---- Scene fields ---------------------------------------------------------------------------------

void registerSCKayitYoneticisi(ComponentRegistry& registry) {
  // No scene fields and no handlers: its companions are found on its own object.
  ComponentType<SCKayitYoneticisi>(registry, "SCKayitYoneticisi");
}

}  // namespace ys::game
