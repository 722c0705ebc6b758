#pragma once

// A record in its file: written by atomic replace, read back whole, errors naming the file.

#include <string>

#include "game/save/record_shape.h"
#include "platform/files/atomic_replace.h"
#include "platform/files/files.h"

namespace ys::game {

// The path of a record's file: the data folder followed directly by the file name, which brings its
// own leading "/".
inline std::string recordFilePath(const std::string& dataFolder, const char* fileName) {
  return dataFolder + fileName;
}

// Writes `record` to `path`, replacing any file there: the path holds the old file or the new one
// whole, never a mix, whatever fails.
template <class Record>
nrbf::Status writeRecordFile(const std::string& path, const Record& record) {
  const auto bytes = writeRecord(record);
  if (!bytes) return nrbf::Error{path + ": " + bytes.error().message};
  if (auto status = files::replaceAtomically(path, bytes.value()); !status)
    return nrbf::Error{status.error().message};
  return {};
}

// The record in the file at `path`, or why there is none: the file cannot be read, its stream is
// malformed, or it holds another record.
template <class Record>
nrbf::Result<Record> readRecordFile(const std::string& path) {
  const auto bytes = files::readAll(path, nrbf::kMaxStreamBytes);
  if (!bytes) return nrbf::Error{bytes.error().message};
  auto record = readRecord<Record>(bytes.value());
  if (!record) return nrbf::Error{path + ": " + record.error().message};
  return record;
}

}  // namespace ys::game
