#include "log.h"

#include <iostream>

namespace ys {

void Log::write(std::string_view line) {
  lines_.emplace_back(line);
  if (echo_) std::cerr << line << '\n';
  if (file_.is_open()) file_ << line << '\n' << std::flush;
}

bool Log::openFile(const std::string& path) {
  file_.open(path, std::ios::out | std::ios::app);
  return file_.is_open();
}

}  // namespace ys
