#pragma once

// The stored MS-NRBF vectors of tests/data/nrbf, for the tests of every layer that reads them.

#include <cctype>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace ys::test {

// The bytes of tests/data/nrbf/NAME.hex (NAME may hold a sub-folder): hex digits, any spacing.
inline std::vector<std::uint8_t> nrbfVector(const std::string& name) {
  const std::string path = std::string(YEDISORU_SOURCE_DIR) + "/tests/data/nrbf/" + name + ".hex";
  std::ifstream in(path);
  if (!in) throw std::runtime_error("missing test vector " + path);
  std::stringstream text;
  text << in.rdbuf();
  std::string digits;
  for (const char c : text.str()) {
    if (std::isxdigit(static_cast<unsigned char>(c))) digits.push_back(c);
  }
  std::vector<std::uint8_t> bytes;
  for (std::size_t i = 0; i + 1 < digits.size(); i += 2) {
    bytes.push_back(static_cast<std::uint8_t>(std::stoi(digits.substr(i, 2), nullptr, 16)));
  }
  return bytes;
}

}  // namespace ys::test
