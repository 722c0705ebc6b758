#include "platform/adnet/simulated_network.h"

#include "platform/adnet/report_hub.h"

namespace ys::adnet {

namespace {
// The game pays its own reward and reads nothing of this.
const Reward kWatchedReward{"reward", 1};
}  // namespace

// Shared with the queued work and the subscriptions, which may outlive the network: they reach it
// through weak pointers and do nothing once it is gone.
struct SimulatedAdNetwork::State {
  explicit State(const RewardedVideo& sender) : reports(sender) {}

  void fill() { loaded = true; }
  void reward() const { reports.deliverReward(kWatchedReward); }
  void close() {
    showing = false;
    reports.deliverClosed(AdvertEvent{});
  }

  ReportHub reports;
  bool loaded = false;
  bool showing = false;
};

SimulatedAdNetwork::SimulatedAdNetwork(Engine& engine, UnitIdAcceptance acceptance)
    : engine_(engine), acceptance_(std::move(acceptance)), state_(std::make_shared<State>(*this)) {}

SimulatedAdNetwork::~SimulatedAdNetwork() = default;

Subscription SimulatedAdNetwork::onRewardEarned(RewardHandler handler) {
  const auto id = state_->reports.addRewardHandler(std::move(handler));
  return Subscription([weak = std::weak_ptr<State>(state_), id] {
    if (auto state = weak.lock()) state->reports.remove(id);
  });
}

Subscription SimulatedAdNetwork::onClosed(ClosedHandler handler) {
  const auto id = state_->reports.addClosedHandler(std::move(handler));
  return Subscription([weak = std::weak_ptr<State>(state_), id] {
    if (auto state = weak.lock()) state->reports.remove(id);
  });
}

void SimulatedAdNetwork::load(const AdRequest& /*request*/, const std::optional<std::string>& unitId) {
  const RequestVerdict verdict = acceptance_.judge(unitId);
  ++requestCount_;
  lastRequest_ = verdict;
  requestMade(verdict == RequestVerdict::Accepted);
}

bool SimulatedAdNetwork::isLoaded() const {
  return state_->loaded;
}

bool SimulatedAdNetwork::showing() const {
  return state_->showing;
}

void SimulatedAdNetwork::show() {
  if (!state_->loaded || state_->showing) return;
  state_->loaded = false;
  state_->showing = true;
  advertShown();
}

void SimulatedAdNetwork::fillNow() {
  state_->fill();
}

void SimulatedAdNetwork::rewardNow() {
  state_->reward();
}

void SimulatedAdNetwork::closeNow() {
  state_->close();
}

void SimulatedAdNetwork::post(std::function<void(State&)> change) {
  engine_.post([weak = std::weak_ptr<State>(state_), change = std::move(change)] {
    if (auto state = weak.lock()) change(*state);
  });
}

void SimulatedAdNetwork::postFill() {
  post([](State& s) { s.fill(); });
}

void SimulatedAdNetwork::postReward() {
  post([](State& s) { s.reward(); });
}

void SimulatedAdNetwork::postClosed() {
  post([](State& s) { s.close(); });
}

}  // namespace ys::adnet
