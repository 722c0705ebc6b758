#include "platform/adnet/scripted_network.h"

#if YEDISORU_HAS_THREADS
#include <thread>
#endif

namespace ys::adnet {

ScriptedAdNetwork::ScriptedAdNetwork(Engine& engine, UnitIdAcceptance acceptance)
    : SimulatedAdNetwork(engine, std::move(acceptance)) {}

bool ScriptedAdNetwork::answerNewestRequest(bool filled) {
  if (pending_.empty()) return false;
  const bool canFill = pending_.back();
  pending_.pop_back();
  if (filled && canFill) fillNow();
  return true;
}

#if YEDISORU_HAS_THREADS
void ScriptedAdNetwork::rewardFromThread() {
  std::thread([this] { postReward(); }).join();
}

void ScriptedAdNetwork::closeFromThread() {
  std::thread([this] { postClosed(); }).join();
}
#endif

}  // namespace ys::adnet
