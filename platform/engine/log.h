#pragma once

#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace ys {

/// The engine log: plain lines, no level, no prefix. Each line goes to standard error, to the log
/// file when one is set, and is kept so that a script can read the lines back.
class Log {
 public:
  void write(std::string_view line);
  /// Also append every further line to `path`; false when the file cannot be opened.
  bool openFile(const std::string& path);
  void setEcho(bool toStderr) { echo_ = toStderr; }
  const std::vector<std::string>& lines() const { return lines_; }

 private:
  std::vector<std::string> lines_;
  std::ofstream file_;
  bool echo_ = true;
};

}  // namespace ys
