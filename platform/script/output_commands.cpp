#include <fstream>
#include <ostream>

#include "builtin_commands.h"
#include "state_dump.h"

namespace ys {

void addOutputCommands(ScriptDriver& driver) {
  driver.addCommand("dump", {0, 1, nullptr, [&driver](const ScriptArgs& a) {
                               const std::string state = dumpState(driver.engine(), driver.scene());
                               if (a.empty()) {
                                 driver.out() << state << '\n' << std::flush;
                                 return StepResult::held();
                               }
                               std::ofstream file(a[0], std::ios::binary | std::ios::trunc);
                               file << state << '\n';
                               file.close();
                               if (!file) return StepResult::cannotRun("cannot write '" + a[0] + "'");
                               return StepResult::held();
                             }});
  driver.addCommand("screenshot", {1, 1, nullptr, [&driver](const ScriptArgs& a) {
                                     // Draw first: in a script nothing is drawn between frames.
                                     driver.frontEnd().present(driver.engine(), true);
                                     const Status shot = driver.frontEnd().screenshot(driver.engine(), a[0]);
                                     if (!shot)
                                       return StepResult::cannotRun("screenshot: " + shot.error().message);
                                     return StepResult::held();
                                   }});
}

}  // namespace ys
