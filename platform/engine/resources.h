#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "resource_reader.h"
#include "widgets.h"

namespace ys {

/// Packaged resources by path: "StabilBarlar/3" names a resource with one of the known endings (.svg,
/// .png for sprites; .bytes for byte resources; .ogg, .wav for music and sounds), read through a
/// ResourceReader: the assets folder, or any other store of the packaged assets.
/// Resources that the build makes (deployment data) may live in a second folder, searched after the
/// assets, so that nothing is ever written into the source tree.
class Resources {
 public:
  explicit Resources(std::string assetsDir) : assets_(std::make_unique<FolderReader>(std::move(assetsDir))) {}
  explicit Resources(std::unique_ptr<ResourceReader> assets) : assets_(std::move(assets)) {}

  /// The folder of the resources that the build makes, searched after the assets; "" for none.
  void setGeneratedDir(const std::string& dir);
  /// The folder of pictures the game makes while it runs (a QR code), searched last; "" for none.
  void setRuntimeDir(std::string dir);
  const std::string& runtimeDir() const { return runtimeDir_; }

  /// The sprite at `path`, or an empty sprite when there is none.
  Sprite loadSprite(std::string_view path) const;
  /// The bytes of the byte resource at `path`, or nothing when there is none.
  std::optional<std::vector<std::uint8_t>> loadBytes(std::string_view path) const;
  /// Whether there is a music clip (or one-shot sound: the same kinds of file) at `path`.
  bool hasClip(std::string_view path) const;
  /// The bytes of the music clip or one-shot sound at `path`, or nothing.
  std::optional<std::vector<std::uint8_t>> loadClip(std::string_view path) const;

  // The seam for the code that opens resources only as files by name: the SDL2 front end's sprite
  // rasteriser, and the page, which fetches sprites and sounds by their address in the site. Each
  // gives nothing for a resource that is not kept as a file on disk (a store that serves bytes only).
  /// The file of the music clip or one-shot sound at `path`, or nothing.
  std::optional<std::string> clipFile(std::string_view path) const;
  /// The file of the sprite at `path`, or nothing.
  std::optional<std::string> spriteFile(std::string_view path) const;

 private:
  struct Found {
    const ResourceReader* reader;
    std::string name;
  };
  /// The first store (assets, then generated, then runtime) that holds `path` with one of `endings`.
  std::optional<Found> find(std::string_view path, std::initializer_list<const char*> endings) const;
  std::optional<std::string> fileWithEnding(std::string_view path,
                                            std::initializer_list<const char*> endings) const;
  std::optional<std::vector<std::uint8_t>> bytesWithEnding(std::string_view path,
                                                           std::initializer_list<const char*> endings) const;

  std::unique_ptr<ResourceReader> assets_;
  std::unique_ptr<ResourceReader> generated_;  // null: none
  std::unique_ptr<ResourceReader> runtime_;    // null: none
  std::string runtimeDir_;                     // empty: none
};

}  // namespace ys
