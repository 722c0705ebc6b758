#include "app/advert_network.h"

#include "app/advert_script.h"
#include "platform/adnet/timed_network.h"

namespace ys {

AdvertNetwork makeAdvertNetwork(Engine& engine, bool underScript,
                                const std::optional<std::vector<std::string>>& acceptedUnitIds) {
  const adnet::UnitIdAcceptance acceptance(acceptedUnitIds);
  AdvertNetwork made;
  if (underScript) {
    auto scripted = std::make_unique<adnet::ScriptedAdNetwork>(engine, acceptance);
    made.scripted = scripted.get();
    made.network = std::move(scripted);
  } else {
    made.network = std::make_unique<adnet::TimedAdNetwork>(engine, acceptance);
  }
  return made;
}

void addAdvertCommands(ScriptDriver& driver, adnet::ScriptedAdNetwork& network) {
  driver.addCommand("ads", {1, 1, [](const ScriptArgs& a) { return adnet::checkAdsCommand(a[0]); },
                            [&network](const ScriptArgs& a) {
                              if (const Status ran = adnet::runAdsCommand(network, a[0]); !ran)
                                return StepResult::failed(ran.error().message);
                              return StepResult::held();
                            }});
  driver.addCommand("expect-ads",
                    {2, 2, [](const ScriptArgs& a) { return adnet::checkAdsExpectation(a[0], a[1]); },
                     [&network](const ScriptArgs& a) {
                       if (const Status held = adnet::expectAds(network, a[0], a[1]); !held)
                         return StepResult::failed(held.error().message);
                       return StepResult::held();
                     }});
}

}  // namespace ys
