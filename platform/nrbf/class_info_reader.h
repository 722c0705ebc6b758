#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/nrbf/byte_cursor.h"
#include "platform/nrbf/object_table.h"
#include "platform/nrbf/stream.h"

namespace ys::nrbf {

// Reads what a class record of kind `type` says of its class, after the object id: the name, the
// member names, their types when the kind carries them, and the library. Null, with `in` failed, for
// a count the input cannot hold, a name used twice, a type out of range or a library never declared.
std::shared_ptr<const ClassInfo> readClassInfo(ByteCursor& in, RecordType type, const ObjectTable& table);

// The name of library `id`; null, with `in` failed at `at`, when no earlier BinaryLibrary declared it.
std::shared_ptr<const std::string> libraryById(ByteCursor& in, const ObjectTable& table, std::int32_t id,
                                               std::size_t at);

}  // namespace ys::nrbf
