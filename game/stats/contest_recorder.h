#pragma once

// What the contest tells the statistics, and nothing more: the questions it shows, the answers it
// judges and how it ends. The contest never reads anything back, so the record cannot change which
// question is drawn.

#include <cstdint>

#include "game/stats/player_stats.h"

namespace ys::game {

class ContestRecorder {
 public:
  virtual ~ContestRecorder() = default;
  /// A question of category mode `mode` (0 shuffle, 1 to 4) is shown at `level`.
  virtual void questionShown(std::uint8_t mode, std::uint8_t level) = 0;
  /// An option was tapped and judged; `answeredAt` is filled in by the recorder.
  virtual void answered(const AnswerGiven& answer) = 0;
  /// The contest is over; the record is written now.
  virtual void contestEnded(const ContestEnd& end) = 0;
};

}  // namespace ys::game
