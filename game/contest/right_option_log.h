#pragma once

// The log line the contest writes when a question is shown: this prefix, then the right option's
// number, 1 to 3 ("Secenek Doğru Cevabı: 2"). A scenario's `answer` and the tests read the number
// back from it, so the wording lives here alone.

namespace ys::game {

inline constexpr const char* kRightOptionLogPrefix = "Secenek Doğru Cevabı: ";

}  // namespace ys::game
