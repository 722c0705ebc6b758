#include "game/save/move_steps.h"

#include "platform/bundle/game_folder.h"
#include "platform/files/files.h"

namespace ys::game {

namespace {

std::string asidePath(const std::string& dataDir) {
  return dataDir + "/" + kReplacedGameFile;
}

}  // namespace

Result<std::vector<std::uint8_t>> exportGame(const std::string& dataDir) {
  auto members = bundle::collect(dataDir, gameFileNames());
  if (!members) return members.error();
  if (members.value().empty())
    return Error{"Bu cihazda taşınacak bir oyun yok: henüz hiçbir kayıt yazılmamış."};
  return bundle::pack(members.value());
}

Result<ImportPreview> previewImport(const std::string& dataDir, std::span<const std::uint8_t> bundleBytes) {
  auto incoming = bundle::unpack(bundleBytes, gameFileNames());
  if (!incoming) return incoming.error();
  auto here = bundle::collect(dataDir, gameFileNames());
  if (!here) return here.error();
  return ImportPreview{std::move(here).value(), std::move(incoming).value()};
}

Result<std::string> importGame(const std::string& dataDir, std::span<const std::uint8_t> bundleBytes,
                               const std::string& done) {
  const auto incoming = bundle::unpack(bundleBytes, gameFileNames());
  if (!incoming) return incoming.error();
  const auto replaced = bundle::replaceGame(dataDir, gameFileNames(), bundleBytes, kReplacedGameFile);
  if (!replaced) return replaced.error();
  return done + ": bu cihazdaki oyun (" + describe(replaced.value().before) + ") yerine " +
         describe(incoming.value()) + " geldi; önceki oyun geri alınabilir.";
}

std::string browserLink(const std::string& webAddress, const std::string& code) {
  return webAddress + "#" + code;
}

bool canUndoImport(const std::string& dataDir) {
  return files::fileExists(asidePath(dataDir));
}

Result<std::string> undoImport(const std::string& dataDir) {
  if (!canUndoImport(dataDir)) return Error{"Geri alınacak bir taşıma yok."};
  const auto bytes = bundle::readBundleFile(asidePath(dataDir));
  if (!bytes) return bytes.error();
  return importGame(dataDir, bytes.value(), "Taşıma geri alındı");
}

}  // namespace ys::game
