#include "game/appearance/renkler.h"

namespace ys::game {

void SCRenkler::start() {
  renkID101 = Color{1, 1, 1, 1};
  renkID102 = Color::fromBytes(153, 153, 153, 255);
  renkID103 = Color::fromBytes(76, 76, 76, 255);
  renkID104 = Color::fromBytes(177, 51, 255, 255);
  renkID105 = Color::fromBytes(106, 31, 153, 255);
  renkID106 = Color::fromBytes(53, 15, 76, 255);
  renkID107 = Color::fromBytes(0, 221, 255, 255);
  renkID108 = Color::fromBytes(0, 133, 153, 255);
  renkID109 = Color::fromBytes(0, 66, 76, 255);
}

const Color* SCRenkler::colourOf(std::uint8_t colourId) const {
  switch (colourId) {
    case 1:
      return &renkID101;
    case 2:
      return &renkID102;
    case 3:
      return &renkID103;
    case 4:
      return &renkID104;
    case 5:
      return &renkID105;
    case 6:
      return &renkID106;
    case 7:
      return &renkID107;
    case 8:
      return &renkID108;
    case 9:
      return &renkID109;
    default:
      return nullptr;
  }
}

// ---- Scene fields ---------------------------------------------------------------------------------
// None: the colours are constants of the game, set when the scene starts.

void registerSCRenkler(ComponentRegistry& registry) {
  ComponentType<SCRenkler>(registry, "SCRenkler");
}

}  // namespace ys::game
