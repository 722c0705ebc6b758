#include "platform/adnet/report_hub.h"

#include <vector>

namespace ys::adnet {

ReportHub::HandlerId ReportHub::addRewardHandler(RewardHandler handler) {
  const HandlerId id = nextId_++;
  rewardHandlers_.emplace(id, std::move(handler));
  return id;
}

ReportHub::HandlerId ReportHub::addClosedHandler(ClosedHandler handler) {
  const HandlerId id = nextId_++;
  closedHandlers_.emplace(id, std::move(handler));
  return id;
}

void ReportHub::remove(HandlerId id) {
  rewardHandlers_.erase(id);
  closedHandlers_.erase(id);
}

template <class Handler, class... Args>
void ReportHub::deliver(const std::map<HandlerId, Handler>& handlers, const Args&... args) const {
  // The ids are taken first and looked up again before each call, so that a handler which changes the
  // subscriptions neither breaks the walk nor gets a report after it has unsubscribed.
  std::vector<HandlerId> ids;
  ids.reserve(handlers.size());
  for (const auto& entry : handlers) ids.push_back(entry.first);
  for (HandlerId id : ids) {
    auto it = handlers.find(id);
    if (it == handlers.end()) continue;
    Handler handler = it->second;  // a copy: the handler may cancel its own subscription
    handler(sender_, args...);
  }
}

void ReportHub::deliverReward(const Reward& reward) const {
  deliver(rewardHandlers_, reward);
}

void ReportHub::deliverClosed(const AdvertEvent& event) const {
  deliver(closedHandlers_, event);
}

}  // namespace ys::adnet
