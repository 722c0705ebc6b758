#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "widgets.h"

namespace ys {

/// Packaged resources by path: "StabilBarlar/3" names a file under the assets folder with one of
/// the known endings (.svg, .png for sprites; .bytes for byte resources; .ogg, .wav for music).
/// Resources that the build makes (deployment data) may live in a second folder, searched after the
/// assets folder, so that nothing is ever written into the source tree.
class Resources {
 public:
  explicit Resources(std::string assetsDir) : dir_(std::move(assetsDir)) {}

  const std::string& assetsDir() const { return dir_; }
  /// The folder of the resources that the build makes, searched after the assets folder; "" for none.
  void setGeneratedDir(std::string dir) { generatedDir_ = std::move(dir); }
  /// The folder of pictures the game makes while it runs (a QR code), searched last; "" for none.
  void setRuntimeDir(std::string dir) { runtimeDir_ = std::move(dir); }
  const std::string& runtimeDir() const { return runtimeDir_; }
  /// The sprite at `path`, or an empty sprite when no such file exists.
  Sprite loadSprite(std::string_view path) const;
  /// The bytes of the byte resource at `path`, or nothing when there is none.
  std::optional<std::vector<std::uint8_t>> loadBytes(std::string_view path) const;
  /// The file of the music clip at `path`, or nothing.
  std::optional<std::string> musicFile(std::string_view path) const;
  /// The file of the one-shot sound at `path` (the same kinds of file as music), or nothing.
  std::optional<std::string> soundFile(std::string_view path) const { return musicFile(path); }
  /// The file of the sprite at `path`, or nothing.
  std::optional<std::string> spriteFile(std::string_view path) const;

 private:
  std::optional<std::string> findWithEnding(std::string_view path,
                                            std::initializer_list<const char*> endings) const;
  std::string dir_;
  std::string generatedDir_;  // empty: none
  std::string runtimeDir_;    // empty: none
};

}  // namespace ys
