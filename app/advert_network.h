#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/adnet/scripted_network.h"
#include "platform/adnet/simulated_network.h"
#include "platform/engine/engine.h"
#include "platform/script/script_driver.h"

namespace ys {

/// The simulated advert network of one run: timed on its own thread when played, driven by the
/// script's `ads` lines under a script.
struct AdvertNetwork {
  std::unique_ptr<adnet::SimulatedAdNetwork> network;
  adnet::ScriptedAdNetwork* scripted = nullptr;  // the same network, when a script drives it
};

/// `acceptedUnitIds`: the ids of --ads-accept, or nothing to accept any non-empty id.
AdvertNetwork makeAdvertNetwork(Engine& engine, bool underScript,
                                const std::optional<std::vector<std::string>>& acceptedUnitIds);

/// ads and expect-ads.
void addAdvertCommands(ScriptDriver& driver, adnet::ScriptedAdNetwork& network);

}  // namespace ys
