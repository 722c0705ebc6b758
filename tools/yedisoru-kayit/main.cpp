// yedisoru-kayit FILE...: prints each MS-NRBF stream as one JSON document on standard output.
// Exit status: 0 when every file was read, 1 when any was not (one line on standard error for
// each), 2 for wrong usage.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/base/result.h"
#include "platform/nrbf/reader.h"
#include "tools/yedisoru-kayit/stream_json.h"

namespace {

constexpr const char* kUsage =
    "usage: yedisoru-kayit FILE...\n"
    "Prints each MS-NRBF stream (a save file, the session file) as a JSON document.\n";

// Reads at most one byte past the reader's limit, so that an oversized file is refused, not loaded.
ys::Result<std::vector<std::uint8_t>> readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return ys::Error{"cannot open the file"};
  std::vector<std::uint8_t> bytes(ys::nrbf::kMaxStreamBytes + 1);
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (in.bad()) return ys::Error{"cannot read the file"};
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  return bytes;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << kUsage;
    return 2;
  }
  const std::string first = argv[1];
  if (first == "-h" || first == "--help") {
    std::cout << kUsage;
    return 0;
  }
  int status = 0;
  for (int i = 1; i < argc; ++i) {
    const std::string path = argv[i];
    const auto bytes = readFile(path);
    if (!bytes) {
      std::cerr << path << ": " << bytes.error().message << "\n";
      status = 1;
      continue;
    }
    const auto stream = ys::nrbf::read(bytes.value());
    if (!stream) {
      std::cerr << path << ": " << stream.error().message << "\n";
      status = 1;
      continue;
    }
    nlohmann::ordered_json document{{"file", path}};
    auto content = ys::kayit::toJson(stream.value());
    for (auto& [key, value] : content.items()) document[key] = std::move(value);
    // Replacement characters keep the output valid JSON whatever bytes a file name holds.
    std::cout << document.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << "\n";
  }
  return status;
}
