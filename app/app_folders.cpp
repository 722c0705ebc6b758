#include "app_folders.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/files/files.h"

namespace fs = std::filesystem;

namespace ys {

namespace {
std::optional<std::string> nonEmptyEnv(const char* name) {
  const char* v = std::getenv(name);
  if (v == nullptr || *v == '\0') return std::nullopt;
  return std::string(v);
}
}  // namespace

std::optional<std::string> dataHome() {
  if (auto xdg = nonEmptyEnv("XDG_DATA_HOME")) return withoutTrailingSlash(*xdg);
  if (auto home = nonEmptyEnv("HOME")) return withoutTrailingSlash(*home) + "/.local/share";
  return std::nullopt;
}

std::optional<std::string> defaultDataFolder() {
  const auto base = dataHome();
  if (!base) return std::nullopt;
  return *base + "/yedisoru";
}

namespace {

// The value of `key` in user-dirs.dirs ("XDG_DOCUMENTS_DIR=\"$HOME/Belgeler\""), $HOME expanded.
std::optional<std::string> userDir(const std::string& config, const std::string& key,
                                   const std::string& home) {
  std::ifstream in(config);
  for (std::string line; std::getline(in, line);) {
    if (line.rfind(key + "=\"", 0) != 0 || line.back() != '"') continue;
    std::string value = line.substr(key.size() + 2, line.size() - key.size() - 3);
    if (value.rfind("$HOME", 0) == 0) value = home + value.substr(5);
    if (!value.empty() && value[0] == '/') return withoutTrailingSlash(value);
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> userFilesFolder() {
  const auto home = nonEmptyEnv("HOME");
  if (!home) return std::nullopt;
  const std::string base = withoutTrailingSlash(*home);
  const auto configHome = nonEmptyEnv("XDG_CONFIG_HOME");
  const std::string config =
      (configHome ? withoutTrailingSlash(*configHome) : base + "/.config") + "/user-dirs.dirs";
  for (const char* key : {"XDG_DOCUMENTS_DIR", "XDG_DOWNLOAD_DIR"})
    if (auto folder = userDir(config, key, base); folder && files::folderExists(*folder)) return folder;
  for (const char* name : {"/Documents", "/Downloads"})
    if (files::folderExists(base + name)) return base + name;
  return base;
}

Status ensureFolder(const std::string& folder) {
  if (const auto made = files::createFolder(folder); !made)
    return Error{"the data folder cannot be made: " + made.error().message};
  return {};
}

std::string withoutTrailingSlash(std::string folder) {
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  return folder;
}

std::string packagedAssetsFolder() {
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  // Under node (the WebAssembly build) the executable is node's: a game installed beside it is another
  // build's, whose assets need not match this one.
  if (!ec && exe.filename() == "yedisoru") {
    const fs::path installed = exe.parent_path().parent_path() / "share" / "yedisoru";
    if (fs::is_regular_file(installed / "scene.json", ec)) return installed.string();
  }
  return YEDISORU_SOURCE_ASSETS;
}

}  // namespace ys
