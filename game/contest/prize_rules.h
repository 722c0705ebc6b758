#pragma once

// The contest's prize rules, apart from the pop-ups that show them. Levels are 1 to 7.

#include <cstdint>

#include "game/wallet/gold_arithmetic.h"

namespace ys::game {

/// The base prize of a right answer at a level: it doubles with every level, 2 at level 1.
constexpr std::int32_t rightAnswerPrize(int soruSeviyesi) {
  return std::int32_t{1} << soruSeviyesi;
}

/// The bonus of a right answer: two gold for every full ten seconds left on the countdown. Truncation
/// toward zero keeps an overrun (a slightly negative time) at 0.
constexpr std::int32_t timeBonus(float geriSayimSuresi) {
  return 2 * (static_cast<std::int32_t>(geriSayimSuresi) / 10);
}

/// The bonus of a right answer in a contest against the countdown, and none in an untimed contest,
/// whose remaining time never runs down.
constexpr std::int32_t rightAnswerBonus(bool untimedContest, float geriSayimSuresi) {
  return untimedContest ? 0 : timeBonus(geriSayimSuresi);
}

/// The prize of a wrong answer at a level: half its base prize, the base prize of the level before.
constexpr std::int32_t wrongAnswerPrize(int soruSeviyesi) {
  return std::int32_t{1} << (soruSeviyesi - 1);
}

/// The prize after a double-prize advert; a long run of them stops at the largest amount.
inline std::int32_t doubledPrize(std::int32_t toplamKazanilanOdul) {
  return doubleGoldSaturating(toplamKazanilanOdul);
}

/// The gold after a prize is collected: a large balance stops at the largest amount, never wraps.
inline std::int32_t goldAfterCollecting(std::int32_t altin, std::int32_t toplamKazanilanOdul) {
  return addGoldSaturating(altin, toplamKazanilanOdul);
}

}  // namespace ys::game
