#pragma once

#include "platform/adnet/advert_service.h"

namespace ys::game {

/// The advertising service of a run that was given none: nothing ever loads, so the advert buttons
/// stay off and the rest of the game plays as usual.
adnet::AdvertService& noAdvertService();

}  // namespace ys::game
