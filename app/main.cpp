#include <variant>

#include "app/app_options.h"
#include "app/run_game.h"

int main(int argc, char** argv) {
  auto parsed = ys::parseAppOptions(argc, argv);
  if (const int* exitCode = std::get_if<int>(&parsed)) return *exitCode;
  return ys::runGame(std::get<ys::AppOptions>(parsed));
}
