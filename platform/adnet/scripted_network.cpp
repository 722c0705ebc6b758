#include "platform/adnet/scripted_network.h"

#include <thread>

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

void ScriptedAdNetwork::rewardFromThread() {
  std::thread([this] { postReward(); }).join();
}

void ScriptedAdNetwork::closeFromThread() {
  std::thread([this] { postClosed(); }).join();
}

}  // namespace ys::adnet
