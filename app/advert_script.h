#pragma once

#include <optional>
#include <string>

#include "platform/adnet/scripted_network.h"

namespace ys::adnet {

// The advert commands of the scenario language, for the program that adds them to its driver:
//   ads loaded|no-fill|reward|close|reward-thread|close-thread
//   expect-ads requests N | last-request accepted|rejected|no-id | showing true|false
// Each check runs before the script does and fails with what is wrong with the line; each run fails
// with what went wrong. Nothing they say carries a unit id: the network keeps none.

/// `threads`: whether this build can post a report from another thread; without, the -thread words
/// are refused with a message that says so.
Status checkAdsCommand(const std::string& verb, bool threads = YEDISORU_HAS_THREADS);
Status runAdsCommand(ScriptedAdNetwork& network, const std::string& verb);

Status checkAdsExpectation(const std::string& property, const std::string& value);
/// Fails with what was found when the expectation does not hold.
Status expectAds(const SimulatedAdNetwork& network, const std::string& property, const std::string& value);

}  // namespace ys::adnet
