#pragma once

// A record in its file: written by atomic replace, read back whole, errors naming the file.

#include <string>

#include "game/save/record_shape.h"
#include "platform/base/result.h"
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
Status writeRecordFile(const std::string& path, const Record& record,
                       const files::SystemCalls& calls = files::systemCalls()) {
  const auto bytes = writeRecord(record);
  if (!bytes) return Error{path + ": " + bytes.error().message};
  return files::replaceAtomically(path, bytes.value(), calls);
}

// The record in the file at `path`, or why there is none: the file cannot be read, its stream is
// malformed, or it holds another record. A file the system would not read now comes back as an error
// marked `unreadableNow`, as files::readAll marks it.
template <class Record>
Result<Record> readRecordFile(const std::string& path, const files::ReadCalls& calls = files::readCalls()) {
  const auto bytes = files::readAll(path, nrbf::kMaxStreamBytes, calls);
  if (!bytes) return bytes.error();
  auto record = readRecord<Record>(bytes.value());
  if (!record) return Error{path + ": " + record.error().message, record.error().unreadableNow};
  return record;
}

}  // namespace ys::game
