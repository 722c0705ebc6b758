#include "resource_reader.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace ys {

bool isSafeResourceName(std::string_view name) {
  if (name.empty() || name.front() == '/') return false;
  std::size_t start = 0;
  while (start <= name.size()) {
    std::size_t end = name.find('/', start);
    if (end == std::string_view::npos) end = name.size();
    const std::string_view part = name.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    start = end + 1;
  }
  return name.find('\\') == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

bool FolderReader::exists(std::string_view name) const {
  return fileOf(name).has_value();
}

std::optional<std::string> FolderReader::fileOf(std::string_view name) const {
  if (!isSafeResourceName(name)) return std::nullopt;
  std::string file = pathOf(name);
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
  return file;
}

Result<std::vector<std::string>> FolderReader::list(std::string_view folder) const {
  if (!folder.empty() && !isSafeResourceName(folder))
    return Error{"no resource folder may be called '" + std::string(folder) + "'"};
  const std::string path = folder.empty() ? folder_ : pathOf(folder);
  std::error_code ec;
  std::vector<std::string> names;
  for (std::filesystem::directory_iterator it(path, ec), end; !ec && it != end; it.increment(ec))
    names.push_back(it->path().filename().string());
  if (ec) return Error{"resource folder '" + path + "' cannot be listed: " + ec.message()};
  std::sort(names.begin(), names.end());
  return names;
}

Result<std::vector<std::uint8_t>> FolderReader::read(std::string_view name) const {
  const auto file = fileOf(name);
  if (!file) return Error{"no resource '" + std::string(name) + "' in " + folder_};
  std::ifstream in(*file, std::ios::binary);
  if (!in) return Error{"resource '" + *file + "' cannot be opened"};
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace ys
