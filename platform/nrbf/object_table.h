#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/nrbf/result.h"
#include "platform/nrbf/stream.h"

namespace ys::nrbf {

// What a member that holds a record may hold, by its declared binary type.
enum class Expect : std::uint8_t { Anything, String, ClassObject, Array };

// A MemberReference whose target is looked up once the whole stream is read, since a reference
// may name an object that comes later.
struct PendingReference {
  std::size_t objectIndex = 0;
  std::size_t memberIndex = 0;
  std::int32_t targetId = 0;
  std::size_t offset = 0;
  Expect expect = Expect::Anything;
};

// Every id of a stream while it is read: objects and libraries share one space of ids.
class ObjectTable {
 public:
  enum class Kind : std::uint8_t { Library, ClassObject, String };
  struct Entry {
    Kind kind;
    std::size_t index;   // into Stream::objects, libraries() or strings()
    std::size_t offset;  // of the record that brought the id
  };

  // Adds `id`; an error at `offset` for id 0 or an id already used.
  Status add(std::int32_t id, Kind kind, std::size_t index, std::size_t offset);
  // The entry of `id`, or null.
  const Entry* find(std::int32_t id) const;

  // The library names and the string objects read so far, indexed by Entry::index.
  std::vector<std::shared_ptr<const std::string>>& libraries() { return libraries_; }
  const std::vector<std::shared_ptr<const std::string>>& libraries() const { return libraries_; }
  std::vector<std::shared_ptr<const std::string>>& strings() { return strings_; }
  const std::vector<std::shared_ptr<const std::string>>& strings() const { return strings_; }

 private:
  std::unordered_map<std::int32_t, Entry> entries_;
  std::vector<std::shared_ptr<const std::string>> libraries_;
  std::vector<std::shared_ptr<const std::string>> strings_;
};

// Puts the target of every pending reference into its member, refusing a reference to no object or
// to an object of the wrong kind, then refuses any cycle of references between class objects.
Status resolveReferences(Stream& stream, const ObjectTable& table, const std::vector<PendingReference>& refs);

}  // namespace ys::nrbf
