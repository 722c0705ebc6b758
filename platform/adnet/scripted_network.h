#pragma once

#include <vector>

#include "platform/adnet/simulated_network.h"

namespace ys::adnet {

/// The simulated network under a scenario script: nothing happens by itself and nothing waits on the
/// clock; the script answers load requests and delivers the reports. Showing an advert draws nothing,
/// so that the scene stays as the script expects it.
class ScriptedAdNetwork : public SimulatedAdNetwork {
 public:
  ScriptedAdNetwork(Engine& engine, UnitIdAcceptance acceptance);

  /// Answers the newest pending load request, which is then no longer pending: with an advert when
  /// `filled` and the request's id was accepted; a request without an accepted id never fills.
  /// False when no request is pending.
  bool answerNewestRequest(bool filled);
  std::size_t pendingRequests() const { return pending_.size(); }

  /// Deliver a report now, on the main thread, whatever the network's state.
  void reward() { rewardNow(); }
  void close() { closeNow(); }
#if YEDISORU_HAS_THREADS
  /// Post a report from another thread, as a real network may; it reaches the game at the start of
  /// the next frame. Returns once the other thread has posted it. A build without threads has neither.
  void rewardFromThread();
  void closeFromThread();
#endif

 private:
  void requestMade(bool canFill) override {
    pending_.push_back(canFill);
  }
  void advertShown() override {}

  std::vector<bool> pending_;  // whether each pending request can fill, oldest first
};

}  // namespace ys::adnet
