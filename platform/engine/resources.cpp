#include "resources.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace ys {

namespace {
// A resource path is relative and stays inside the assets folder.
bool isSafeResourcePath(std::string_view path) {
  if (path.empty() || path.front() == '/') return false;
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    const std::string_view part = path.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    start = end + 1;
  }
  return path.find('\\') == std::string_view::npos && path.find('\0') == std::string_view::npos;
}
}  // namespace

std::optional<std::string> Resources::findWithEnding(std::string_view path,
                                                     std::initializer_list<const char*> endings) const {
  if (!isSafeResourcePath(path)) return std::nullopt;
  for (const std::string* dir : {&dir_, &generatedDir_, &runtimeDir_}) {
    if (dir->empty()) continue;
    for (const char* ending : endings) {
      std::string file = *dir + "/" + std::string(path) + ending;
      std::error_code ec;
      if (std::filesystem::is_regular_file(file, ec)) return file;
    }
  }
  return std::nullopt;
}

Sprite Resources::loadSprite(std::string_view path) const {
  if (spriteFile(path)) return Sprite{std::string(path)};
  return {};
}

std::optional<std::string> Resources::spriteFile(std::string_view path) const {
  return findWithEnding(path, {".svg", ".png"});
}

std::optional<std::string> Resources::musicFile(std::string_view path) const {
  return findWithEnding(path, {".ogg", ".wav"});
}

std::optional<std::vector<std::uint8_t>> Resources::loadBytes(std::string_view path) const {
  const auto file = findWithEnding(path, {".bytes"});
  if (!file) return std::nullopt;
  std::ifstream in(*file, std::ios::binary);
  if (!in) return std::nullopt;
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace ys
