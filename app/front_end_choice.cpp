#include "app/front_end_choice.h"

#include <optional>

#include "app/front_end_row.h"

namespace ys {

namespace {

// The rows of the front ends this build holds, in the order they are tried: the first that the options
// want is made. app/CMakeLists.txt names them as it adds each one's unit (YEDISORU_FRONT_END_ROWS).
using RowOf = FrontEndRow (*)();
constexpr RowOf kFrontEnds[] = {YEDISORU_FRONT_END_ROWS};

std::optional<FrontEndRow> wantedRow(const AppOptions& options) {
  for (const RowOf rowOf : kFrontEnds)
    if (FrontEndRow row = rowOf(); row.wanted(options)) return row;
  return std::nullopt;
}

}  // namespace

Result<std::unique_ptr<FrontEnd>> makeFrontEnd(const AppOptions& options, const std::string& assetsDir) {
  if (const auto row = wantedRow(options)) return row->make(options, assetsDir);
  if (options.headless) return Error{"this build has no headless front end (see YEDISORU_FRONT_ENDS)"};
  return Error{"this build has no SDL2 front end (see YEDISORU_FRONT_ENDS); give --headless"};
}

void tellInWindow(const AppOptions& options, const std::string& title, const std::string& text) {
  const auto row = wantedRow(options);
  if (row && row->tell != nullptr) row->tell(options, title, text);
}

}  // namespace ys
