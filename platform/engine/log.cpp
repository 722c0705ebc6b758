#include "log.h"

#include <iostream>

namespace ys {

void Log::write(std::string_view line) {
  // Dropped a tail's length at a time, so that each line costs the same on average.
  if (tail_ > 0 && lines_.size() >= 2 * tail_)
    lines_.erase(lines_.begin(), lines_.begin() + static_cast<std::ptrdiff_t>(lines_.size() - tail_));
  lines_.emplace_back(line);
  if (echo_) std::cerr << line << '\n';
  if (file_.is_open()) file_ << line << '\n' << std::flush;
}

bool Log::openFile(const std::string& path) {
  file_.open(path, std::ios::out | std::ios::app);
  return file_.is_open();
}

}  // namespace ys
