#pragma once

#include <optional>
#include <string>

#include "platform/adnet/scripted_network.h"

namespace ys::adnet {

// The advert commands of the scenario language, for the program that adds them to its driver:
//   ads loaded|no-fill|reward|close|reward-thread|close-thread
//   expect-ads requests N | last-request accepted|rejected|no-id | showing true|false
// Each check runs before the script does and gives an error, or nothing; each run gives what went
// wrong, or nothing. Nothing they say carries a unit id: the network keeps none.

/// `threads`: whether this build can post a report from another thread; without, the -thread words
/// are refused with a message that says so.
std::optional<std::string> checkAdsCommand(const std::string& verb, bool threads = YEDISORU_HAS_THREADS);
std::optional<std::string> runAdsCommand(ScriptedAdNetwork& network, const std::string& verb);

std::optional<std::string> checkAdsExpectation(const std::string& property, const std::string& value);
/// What was found, when the expectation does not hold.
std::optional<std::string> expectAds(const SimulatedAdNetwork& network, const std::string& property,
                                     const std::string& value);

}  // namespace ys::adnet
