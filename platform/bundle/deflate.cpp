#include "platform/bundle/deflate.h"

#include <climits>
#include <cstdlib>

// Debian's stb: a compressor and a decoder that compile the same with emscripten, where no zlib is.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#include <stb/stb_image.h>

namespace ys::bundle {

namespace {

// How many earlier places with the same three bytes the compressor weighs; more finds longer matches
// in the small, repetitive save files at no cost worth measuring.
constexpr int kMatchSearch = 32;
// stb's compressor writes a zlib stream: a two-byte header and a four-byte Adler-32 trailer.
constexpr std::size_t kZlibHeader = 2;
constexpr std::size_t kZlibTrailer = 4;

}  // namespace

std::vector<std::uint8_t> deflateRaw(std::span<const std::uint8_t> data) {
  int length = 0;
  // stb takes a non-const pointer but only reads through it.
  auto* input = const_cast<unsigned char*>(data.data());
  unsigned char* stream = stbi_zlib_compress(input, static_cast<int>(data.size()), &length, kMatchSearch);
  if (stream == nullptr) std::abort();  // out of memory
  std::vector<std::uint8_t> raw(stream + kZlibHeader,
                                stream + static_cast<std::size_t>(length) - kZlibTrailer);
  STBIW_FREE(stream);
  return raw;
}

std::optional<std::vector<std::uint8_t>> inflateRaw(std::span<const std::uint8_t> data,
                                                    std::size_t expectedSize) {
  if (data.size() > INT_MAX - kZlibTrailer || expectedSize > INT_MAX - 1) return std::nullopt;
  // One byte more than expected, so that a stream that would give more is told apart from an exact one.
  std::vector<char> out(expectedSize + 1);
  // stb's decoder reads a few bytes ahead of the end of the stream, where a zlib stream has its
  // trailer: zero bytes stand in for it (the stream's own end block says where it stops).
  std::vector<char> padded(data.begin(), data.end());
  padded.resize(data.size() + kZlibTrailer, 0);
  const int produced = stbi_zlib_decode_noheader_buffer(out.data(), static_cast<int>(out.size()),
                                                        padded.data(), static_cast<int>(padded.size()));
  if (produced < 0 || static_cast<std::size_t>(produced) != expectedSize) return std::nullopt;
  return std::vector<std::uint8_t>(out.begin(), out.begin() + produced);
}

}  // namespace ys::bundle
