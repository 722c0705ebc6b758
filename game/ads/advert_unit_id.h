#pragma once

#include <string>
#include <string_view>

#include "game/ads/gcrw_parametre.h"

namespace ys::game {

/// The advert unit identifier joined from a session record and the two digit constants of the game:
/// sessionAParam, sesT, sessionBParam, sesT, sessionCParam, sesT, sesAID, sesIOParam, sesW,
/// sesIIOParam, sesBID, with nothing between them. An absent text piece adds nothing; the numbers are
/// plain decimal with a leading minus when negative. Shared by the game and the tool that packs the
/// session resource, so that the tool checks exactly what the game will form.
std::string joinAdvertUnitId(const GCRWParametre& session, std::string_view sesAID, std::string_view sesBID);

}  // namespace ys::game
