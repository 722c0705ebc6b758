#include "platform/adnet/unit_id_acceptance.h"

namespace ys::adnet {

std::string_view verdictName(RequestVerdict verdict) {
  switch (verdict) {
    case RequestVerdict::Accepted:
      return "accepted";
    case RequestVerdict::Rejected:
      return "rejected";
    case RequestVerdict::NoId:
      break;
  }
  return "no-id";
}

UnitIdAcceptance::UnitIdAcceptance(const std::vector<std::string>& listed)
    : listed_(std::in_place, listed.begin(), listed.end()) {}

UnitIdAcceptance::UnitIdAcceptance(const std::optional<std::vector<std::string>>& listed) {
  if (listed) listed_.emplace(listed->begin(), listed->end());
}

RequestVerdict UnitIdAcceptance::judge(const std::optional<std::string>& unitId) const {
  if (!unitId) return RequestVerdict::NoId;
  if (unitId->empty()) return RequestVerdict::Rejected;
  if (listed_ && listed_->find(*unitId) == listed_->end()) return RequestVerdict::Rejected;
  return RequestVerdict::Accepted;
}

}  // namespace ys::adnet
