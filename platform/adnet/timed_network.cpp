#include "platform/adnet/timed_network.h"

#include <random>
#include <stdexcept>

namespace ys::adnet {

namespace {

TimedNetworkOptions withDefaults(TimedNetworkOptions options) {
  if (!options.planner) options.planner = RandomFillPlanner(std::random_device{}());
  if (!options.clock) options.clock = [] { return std::chrono::steady_clock::now(); };
  return options;
}

}  // namespace

TimedAdNetwork::TimedAdNetwork(Engine& engine, UnitIdAcceptance acceptance, TimedNetworkOptions options)
    : SimulatedAdNetwork(engine, std::move(acceptance)),
      options_(withDefaults(std::move(options))),
      fills_(makeFillTimer(options_.fillTiming, engine, options_.clock,
                           {[this](bool filled) {
                              if (filled) postFill();
                            },
                            [this](bool filled) {
                              if (filled) fillNow();
                            }})) {
  if (fills_ == nullptr)
    throw std::logic_error("this build has no threads: the advert fills are timed by frames");
}

TimedAdNetwork::~TimedAdNetwork() {
  if (screen_ != nullptr) screen_->detach();
}

void TimedAdNetwork::requestMade(bool canFill) {
  // A request the network will not serve is never answered, as with a real network that drops it.
  if (canFill) fills_->submit(options_.planner());
}

void TimedAdNetwork::advertShown() {
  if (screen_ == nullptr) screen_ = &AdvertScreen::create(engine(), options_.clock, options_.advertLength);
  screen_->open([this](bool watched) { advertFinished(watched); });
}

void TimedAdNetwork::advertFinished(bool watched) {
  if (watched) postReward();
  postClosed();
}

}  // namespace ys::adnet
