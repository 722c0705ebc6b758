#include "resources.h"

namespace ys {

namespace {
constexpr std::initializer_list<const char*> kSpriteEndings = {".svg", ".png"};
constexpr std::initializer_list<const char*> kClipEndings = {".ogg", ".wav"};

std::unique_ptr<ResourceReader> folderOrNone(const std::string& dir) {
  if (dir.empty()) return nullptr;
  return std::make_unique<FolderReader>(dir);
}
}  // namespace

void Resources::setGeneratedDir(const std::string& dir) {
  generated_ = folderOrNone(dir);
}

void Resources::setRuntimeDir(std::string dir) {
  runtime_ = folderOrNone(dir);
  runtimeDir_ = std::move(dir);
}

std::optional<Resources::Found> Resources::find(std::string_view path,
                                                std::initializer_list<const char*> endings) const {
  if (!isSafeResourceName(path)) return std::nullopt;
  for (const ResourceReader* reader : {assets_.get(), generated_.get(), runtime_.get()}) {
    if (reader == nullptr) continue;
    for (const char* ending : endings) {
      std::string name = std::string(path) + ending;
      if (reader->exists(name)) return Found{reader, std::move(name)};
    }
  }
  return std::nullopt;
}

std::optional<std::string> Resources::fileWithEnding(std::string_view path,
                                                     std::initializer_list<const char*> endings) const {
  const auto found = find(path, endings);
  if (!found) return std::nullopt;
  return found->reader->fileOf(found->name);
}

std::optional<std::vector<std::uint8_t>> Resources::bytesWithEnding(
    std::string_view path, std::initializer_list<const char*> endings) const {
  const auto found = find(path, endings);
  if (!found) return std::nullopt;
  auto bytes = found->reader->read(found->name);
  if (!bytes) return std::nullopt;
  return std::move(bytes).value();
}

Sprite Resources::loadSprite(std::string_view path) const {
  if (find(path, kSpriteEndings)) return Sprite{std::string(path)};
  return {};
}

std::optional<std::vector<std::uint8_t>> Resources::loadBytes(std::string_view path) const {
  return bytesWithEnding(path, {".bytes"});
}

bool Resources::hasClip(std::string_view path) const {
  return find(path, kClipEndings).has_value();
}

std::optional<std::vector<std::uint8_t>> Resources::loadClip(std::string_view path) const {
  return bytesWithEnding(path, kClipEndings);
}

std::optional<std::string> Resources::clipFile(std::string_view path) const {
  return fileWithEnding(path, kClipEndings);
}

std::optional<std::string> Resources::spriteFile(std::string_view path) const {
  return fileWithEnding(path, kSpriteEndings);
}

}  // namespace ys
