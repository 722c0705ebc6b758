#include "app/advert_script.h"

#include <algorithm>
#include <cctype>

#include "platform/script/command_support.h"

namespace ys::adnet {

namespace {

bool isCount(const std::string& text) {
  return !text.empty() && text.size() <= 18 &&
         std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

std::string trueFalse(bool b) {
  return b ? "true" : "false";
}

Status compare(const std::string& what, const std::string& found, const std::string& expected) {
  if (found == expected) return {};
  return Error{what + " is " + found};
}

}  // namespace

Status checkAdsCommand(const std::string& verb, bool threads) {
  if (auto e = checkChoice(verb, {"loaded", "no-fill", "reward", "close", "reward-thread", "close-thread"});
      !e)
    return e;
  if (!threads && (verb == "reward-thread" || verb == "close-thread"))
    return Error{"this build has no threads: 'ads " + verb + "' cannot post a report from another thread"};
  return {};
}

Status runAdsCommand(ScriptedAdNetwork& network, const std::string& verb) {
  if (verb == "loaded" || verb == "no-fill") {
    if (!network.answerNewestRequest(verb == "loaded")) return Error{"no advert request is pending"};
  } else if (verb == "reward") {
    network.reward();
  } else if (verb == "close") {
    network.close();
#if YEDISORU_HAS_THREADS
  } else if (verb == "reward-thread") {
    network.rewardFromThread();
  } else {
    network.closeFromThread();
#endif
  }
  return {};
}

Status checkAdsExpectation(const std::string& property, const std::string& value) {
  if (auto e = checkChoice(property, {"requests", "last-request", "showing"}); !e) return e;
  if (property == "requests") {
    if (isCount(value)) return {};
    return Error{"the number of requests must be a whole number, not '" + value + "'"};
  }
  if (property == "last-request") return checkChoice(value, {"accepted", "rejected", "no-id"});
  return checkChoice(value, {"true", "false"});
}

Status expectAds(const SimulatedAdNetwork& network, const std::string& property, const std::string& value) {
  if (property == "requests") {
    // Compared as numbers, so that "03" means three.
    return compare("the number of requests", std::to_string(network.requestCount()),
                   std::to_string(std::stoull(value)));
  }
  if (property == "last-request") {
    const auto last = network.lastRequest();
    return compare("the last request", last ? std::string(verdictName(*last)) : "none (no request yet)",
                   value);
  }
  return compare("showing", trueFalse(network.showing()), value);
}

}  // namespace ys::adnet
