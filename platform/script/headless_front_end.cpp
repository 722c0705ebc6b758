#include "headless_front_end.h"

#include <thread>

namespace ys {

void HeadlessFrontEnd::runFrames(const FrameCallback& frame) {
  while (frame(waitForNextFrame())) {
  }
}

bool HeadlessFrontEnd::pumpEvents(Engine&, bool) {
  return true;
}

double HeadlessFrontEnd::waitForNextFrame() {
  using clock = std::chrono::steady_clock;
  const auto due = last_ + std::chrono::microseconds(16667);
  std::this_thread::sleep_until(due);
  const auto now = clock::now();
  const double elapsed = std::chrono::duration<double>(now - last_).count();
  last_ = now;
  return elapsed;
}

void HeadlessFrontEnd::syncAudio(const Engine&) {}

void HeadlessFrontEnd::present(const Engine&, bool) {}

Status HeadlessFrontEnd::screenshot(const Engine&, const std::string&) {
  return Error{"no screen to capture with --headless (use --offscreen)"};
}

}  // namespace ys
