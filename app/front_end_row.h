#pragma once

// One row of the table of front ends (front_end_choice.cpp). Each front end's row is a unit of its own
// (app/*_front_end_row.cpp), compiled only into a build that holds that front end: app/CMakeLists.txt
// adds the unit and names the row in the table, so that a new front end is one more unit, its
// declaration below and its name in that list (and among the known ones of cmake/front_ends.cmake).

#include <memory>
#include <string>

#include "app/app_options.h"
#include "platform/base/result.h"
#include "platform/engine/front_end.h"

namespace ys {

struct FrontEndRow {
  /// Whether the options ask for this front end.
  bool (*wanted)(const AppOptions& options);
  Result<std::unique_ptr<FrontEnd>> (*make)(const AppOptions& options, const std::string& assetsDir);
  /// Shows a message in a window of its own; null for a front end that has none.
  void (*tell)(const AppOptions& options, const std::string& title, const std::string& text) = nullptr;
};

FrontEndRow headlessFrontEndRow();
FrontEndRow sdlFrontEndRow();
FrontEndRow webFrontEndRow();

}  // namespace ys
