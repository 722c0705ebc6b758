// Prints, as JSON, every named part that the game's controllers reach in the scene by child position,
// from the same tables that the controllers register, so that the scene generator checks the scene it
// writes against them instead of a copy of its own.

#include <iostream>
#include <nlohmann/json.hpp>

#include "game/register_components.h"

int main() {
  ys::ComponentRegistry registry;
  ys::game::registerComponents(registry, ys::game::GameServices{});
  const char* const widgetKeys[] = {"image", "text", "outline", "button"};
  nlohmann::ordered_json parts = nlohmann::ordered_json::array();
  for (const auto& [name, info] : registry.all()) {
    for (const ys::FieldInfo& field : info.fields) {
      for (const ys::ChildNeed& need : field.needs) {
        if (need.part.empty()) continue;
        nlohmann::ordered_json widgets = nlohmann::ordered_json::array();
        for (ys::Widget w : need.widgets) widgets.push_back(widgetKeys[static_cast<int>(w)]);
        parts.push_back(
            {{"component", name}, {"field", field.name}, {"part", need.part}, {"steps", need.steps},
             {"widgets", widgets}});
      }
    }
  }
  std::cout << parts.dump(1) << '\n';
  return 0;
}
