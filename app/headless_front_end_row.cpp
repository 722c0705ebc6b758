// The headless front end's row of the table of front ends: wanted by --headless.

#include "app/front_end_row.h"
#include "platform/script/headless_front_end.h"

namespace ys {

FrontEndRow headlessFrontEndRow() {
  return {[](const AppOptions& options) { return options.headless; },
          [](const AppOptions&, const std::string&) -> Result<std::unique_ptr<FrontEnd>> {
            return std::unique_ptr<FrontEnd>(std::make_unique<HeadlessFrontEnd>());
          }};
}

}  // namespace ys
