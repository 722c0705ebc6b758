#include "platform/bundle/game_folder.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/files/atomic_replace.h"
#include "platform/files/files.h"

namespace ys::bundle {

namespace {

std::string pathIn(const std::string& folder, const std::string& name) {
  return folder + "/" + name;
}

const Member* find(const Members& members, const std::string& name) {
  for (const Member& member : members)
    if (member.name == name) return &member;
  return nullptr;
}

// Writes every file among `names` from `members`, removing those it lacks; stops at the first failure.
Status writeGame(const std::string& folder, std::span<const std::string> names, const Members& members) {
  for (const std::string& name : names) {
    const std::string path = pathIn(folder, name);
    if (const Member* member = find(members, name)) {
      if (auto written = files::replaceAtomically(path, member->bytes); !written) return written;
    } else if (std::remove(path.c_str()) != 0 && errno != ENOENT) {
      return Error{path + " silinemedi: " + std::strerror(errno)};
    }
  }
  return {};
}

}  // namespace

Result<Members> collect(const std::string& folder, std::span<const std::string> names) {
  Members members;
  for (const std::string& name : names) {
    const std::string path = pathIn(folder, name);
    if (!files::fileExists(path)) continue;
    auto bytes = files::readAll(path, kMaxUnpackedBytes);
    if (!bytes) return Error{"Kayıt okunamadı: " + bytes.error().message};
    members.push_back({name, std::move(bytes).value()});
  }
  return members;
}

Result<Replaced> replaceGame(const std::string& folder, std::span<const std::string> names,
                             std::span<const std::uint8_t> bundleBytes, const std::string& asideName) {
  auto incoming = unpack(bundleBytes, names);
  if (!incoming) return incoming.error();
  auto current = collect(folder, names);
  if (!current) return current.error();
  const std::string asidePath = pathIn(folder, asideName);
  if (current.value().empty()) {
    // Nothing to keep: an older game kept aside would otherwise come back on an undo.
    if (std::remove(asidePath.c_str()) != 0 && errno != ENOENT)
      return Error{asidePath + " silinemedi: " + std::strerror(errno)};
  } else if (auto kept = files::replaceAtomically(asidePath, pack(current.value())); !kept) {
    return Error{"Bu cihazdaki oyun bir kenara alınamadı, hiçbir şey değişmedi: " + kept.error().message};
  }
  if (auto written = writeGame(folder, names, incoming.value()); !written) {
    const auto restored = writeGame(folder, names, current.value());
    return Error{
        "Oyun yazılamadı: " + written.error().message +
        (restored ? "; önceki oyun yerine kondu." : "; önceki oyun " + asidePath + " içinde duruyor.")};
  }
  return Replaced{std::move(current).value()};
}

}  // namespace ys::bundle
