#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace ys::adnet {

/// What the network made of the unit id of a load request.
enum class RequestVerdict { Accepted, Rejected, NoId };

/// "accepted", "rejected" or "no-id": all that is ever told of a request's id.
std::string_view verdictName(RequestVerdict verdict);

/// Which advert unit ids the simulated network serves: those of an accept list when it has one,
/// any non-empty id otherwise. An empty id is an id, and never accepted.
class UnitIdAcceptance {
 public:
  /// Any non-empty id.
  UnitIdAcceptance() = default;
  /// Only the listed ids.
  explicit UnitIdAcceptance(const std::vector<std::string>& listed);
  /// The listed ids when there is a list, any non-empty id otherwise.
  explicit UnitIdAcceptance(const std::optional<std::vector<std::string>>& listed);

  RequestVerdict judge(const std::optional<std::string>& unitId) const;

 private:
  std::optional<std::set<std::string, std::less<>>> listed_;
};

}  // namespace ys::adnet
