#pragma once

#include <string>
#include <thread>
#include <vector>

#include "platform/adnet/advert_service.h"

namespace ys::adnet::test {

/// Subscribes to both reports, as the game's advert controller does, and writes down each one as it
/// arrives, with whether it came on the thread that made the recorder (the test's main thread).
struct ReportRecorder {
  explicit ReportRecorder(RewardedVideo& video)
      : reward(video.onRewardEarned([this](const RewardedVideo&, const Reward&) { note("reward"); })),
        closed(video.onClosed([this](const RewardedVideo&, const AdvertEvent&) { note("closed"); })) {}

  void note(const char* what) {
    reports.push_back(what);
    if (std::this_thread::get_id() != mainThread) offMainThread = true;
  }

  std::thread::id mainThread = std::this_thread::get_id();
  std::vector<std::string> reports;
  bool offMainThread = false;
  Subscription reward;
  Subscription closed;
};

}  // namespace ys::adnet::test
