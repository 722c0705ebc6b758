#pragma once

#include <cstdint>

#include "platform/engine/color.h"
#include "platform/engine/component.h"
#include "platform/scene/registry.h"

namespace ys::game {

/// The palette: the nine fixed colours that every text-colour choice names by a colour id from 1 to 9.
class SCRenkler : public Component {
 public:
  Color renkID101;
  Color renkID102;
  Color renkID103;
  Color renkID104;
  Color renkID105;
  Color renkID106;
  Color renkID107;
  Color renkID108;
  Color renkID109;

  /// Sets all nine colours, whatever the scene held: the saved colour ids only mean these.
  void start() override;

  /// The colour that colour id k (1 to 9) names, renkID(100 + k); nullptr for any other id.
  const Color* colourOf(std::uint8_t colourId) const;
};

void registerSCRenkler(ComponentRegistry& registry);

}  // namespace ys::game
