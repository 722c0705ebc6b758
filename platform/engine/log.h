#pragma once

#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace ys {

/// The engine log: plain lines, no level, no prefix. Each line goes to standard error, to the log
/// file when one is set, and is kept so that a script can read the lines back: all of them, or, for a
/// game that no script reads, only a bounded tail, so that a long session does not grow its memory.
class Log {
 public:
  void write(std::string_view line);
  /// Also append every further line to `path`; false when the file cannot be opened.
  bool openFile(const std::string& path);
  void setEcho(bool toStderr) { echo_ = toStderr; }
  /// From now on keep at least the last `count` lines (and at most twice as many) instead of all.
  void keepOnlyTail(std::size_t count) { tail_ = count; }
  const std::vector<std::string>& lines() const { return lines_; }

 private:
  std::vector<std::string> lines_;
  std::ofstream file_;
  bool echo_ = true;
  std::size_t tail_ = 0;  // 0: every line
};

}  // namespace ys
