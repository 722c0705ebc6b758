#include "platform/nrbf/object_table.h"

#include <unordered_map>

namespace ys::nrbf {

namespace {

std::string memberLabel(const ClassObject& object, std::size_t memberIndex) {
  return "member '" + object.info->members[memberIndex].name + "' of object " +
         std::to_string(object.objectId);
}

const char* kindName(ObjectTable::Kind kind) {
  switch (kind) {
    case ObjectTable::Kind::Library:
      return "a library";
    case ObjectTable::Kind::ClassObject:
      return "a class object";
    case ObjectTable::Kind::String:
      return "a string";
  }
  return "an object";
}

bool accepts(Expect expect, ObjectTable::Kind kind) {
  switch (expect) {
    case Expect::Anything:
      return kind != ObjectTable::Kind::Library;
    case Expect::String:
      return kind == ObjectTable::Kind::String;
    case Expect::ClassObject:
      return kind == ObjectTable::Kind::ClassObject;
    case Expect::Array:
      return false;  // arrays are refused where they stand, so none is ever there
  }
  return false;
}

std::uint64_t edgeKey(std::size_t objectIndex, std::size_t memberIndex) {
  return (std::uint64_t{objectIndex} << 32) | memberIndex;
}

// Depth-first walk with an explicit stack: a hostile stream can chain as many objects as it has
// bytes for, which must not become as many native stack frames.
Status refuseCycles(const Stream& stream, const std::unordered_map<std::uint64_t, std::size_t>& refOffsets) {
  enum class Mark : std::uint8_t { Unseen, OnPath, Done };
  std::vector<Mark> marks(stream.objects.size(), Mark::Unseen);
  struct Step {
    std::size_t objectIndex;
    std::size_t nextMember;
  };
  std::vector<Step> path;
  for (std::size_t start = 0; start < stream.objects.size(); ++start) {
    if (marks[start] != Mark::Unseen) continue;
    marks[start] = Mark::OnPath;
    path.push_back({start, 0});
    while (!path.empty()) {
      Step& step = path.back();
      const ClassObject& object = stream.objects[step.objectIndex];
      if (step.nextMember == object.values.size()) {
        marks[step.objectIndex] = Mark::Done;
        path.pop_back();
        continue;
      }
      const std::size_t memberIndex = step.nextMember++;
      const auto* ref = std::get_if<ObjectRef>(&object.values[memberIndex]);
      if (!ref) continue;
      const std::size_t target = stream.indexById.at(ref->objectId);
      if (marks[target] == Mark::OnPath) {
        const auto offset = ref->byReference ? refOffsets.at(edgeKey(step.objectIndex, memberIndex))
                                             : stream.objects[target].offset;
        return errorAt(offset, memberLabel(object, memberIndex) +
                                   " closes a cycle of references back to object " +
                                   std::to_string(ref->objectId));
      }
      if (marks[target] == Mark::Unseen) {
        marks[target] = Mark::OnPath;
        path.push_back({target, 0});
      }
    }
  }
  return {};
}

}  // namespace

Status ObjectTable::add(std::int32_t id, Kind kind, std::size_t index, std::size_t offset) {
  if (id == 0) return errorAt(offset, "id 0 is not a valid id");
  const auto [it, added] = entries_.emplace(id, Entry{kind, index, offset});
  if (!added) {
    return errorAt(offset, "id " + std::to_string(id) + " is used twice (first by the record at byte " +
                               std::to_string(it->second.offset) + ")");
  }
  return {};
}

const ObjectTable::Entry* ObjectTable::find(std::int32_t id) const {
  const auto it = entries_.find(id);
  return it == entries_.end() ? nullptr : &it->second;
}

Status resolveReferences(Stream& stream, const ObjectTable& table,
                         const std::vector<PendingReference>& refs) {
  std::unordered_map<std::uint64_t, std::size_t> refOffsets;
  for (const PendingReference& ref : refs) {
    ClassObject& object = stream.objects[ref.objectIndex];
    const ObjectTable::Entry* target = table.find(ref.targetId);
    if (!target || target->kind == ObjectTable::Kind::Library) {
      return errorAt(ref.offset, memberLabel(object, ref.memberIndex) + " refers to object " +
                                     std::to_string(ref.targetId) + ", which is not in the stream");
    }
    if (!accepts(ref.expect, target->kind)) {
      return errorAt(ref.offset, memberLabel(object, ref.memberIndex) + " refers to object " +
                                     std::to_string(ref.targetId) + ", " + kindName(target->kind) +
                                     ", which its declared type cannot hold");
    }
    Value& value = object.values[ref.memberIndex];
    if (target->kind == ObjectTable::Kind::String) {
      value = StringValue{ref.targetId, true, table.strings()[target->index]};
    } else {
      value = ObjectRef{ref.targetId, true};
      refOffsets[edgeKey(ref.objectIndex, ref.memberIndex)] = ref.offset;
    }
  }
  return refuseCycles(stream, refOffsets);
}

}  // namespace ys::nrbf
