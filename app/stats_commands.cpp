#include "app/stats_commands.h"

#include "game/stats/stats_controller.h"
#include "game/stats/stats_values.h"

namespace ys {

namespace {

const game::StatsController* findStats(const Engine& engine) {
  const game::StatsController* found = nullptr;
  engine.forEachObject([&found](GameObject& o) {
    if (found == nullptr) found = o.getComponent<game::StatsController>();
  });
  return found;
}

}  // namespace

void addStatsCommands(ScriptDriver& driver) {
  driver.addCommand("expect-stat", {2, 2,
                                    [](const ScriptArgs& a) -> Status {
                                      if (game::isStatKey(a[0])) return {};
                                      return Error{"'" + a[0] + "' names no value of the statistics"};
                                    },
                                    [&driver](const ScriptArgs& a) {
                                      const game::StatsController* stats = findStats(driver.engine());
                                      if (stats == nullptr)
                                        return StepResult::cannotRun("the scene keeps no statistics");
                                      const std::string found = *game::statValue(stats->stats(), a[0]);
                                      if (found == a[1]) return StepResult::held();
                                      return StepResult::failed("it is " + found);
                                    }});
}

}  // namespace ys
