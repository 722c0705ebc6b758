#pragma once

// The parts of the statistics page and of the missed-questions page that the statistics controller
// reaches by child position, named once. The rows of a kind are numbered, so their tables are made by
// a rule from the row's first position.

#include <array>
#include <string>
#include <vector>

#include "game/stats/player_stats.h"
#include "platform/scene/scene_parts.h"

namespace ys::game {

// The figures of the page, in the order the page lists them.
enum class StatsFigure { contests, largestPrize, goldFromContests, goldFromAdverts, longestRun, count };
inline constexpr std::size_t kStatsFigures = static_cast<std::size_t>(StatsFigure::count);

/// The statistics page: the figures, a bar and a count per level reached, and per category its
/// contests and a right/wrong bar; shuffle has its contests only.
struct StatsPage {
  std::array<Text*, kStatsFigures> figures{};
  std::array<Image*, kLevels> levelBars{};
  std::array<Text*, kLevels> levelCounts{};
  Text* shuffleContests = nullptr;
  std::array<Text*, kQuestionCategories> categoryContests{};
  std::array<Image*, kQuestionCategories> wrongBars{};
  std::array<Image*, kQuestionCategories> rightBars{};
  std::array<Text*, kQuestionCategories> rightCounts{};
  std::array<Text*, kQuestionCategories> wrongCounts{};
};

/// One option of a missed question: its bar, its text, and the two marks.
struct MissedOption {
  Image* bar = nullptr;
  Text* text = nullptr;
  Outline* outline = nullptr;
  GameObject* rightMark = nullptr;
  GameObject* chosenMark = nullptr;
};

/// The missed-questions page: where in the list it stands, the question, its options, the way
/// through the list, and what it says when the list is empty.
struct MissedPage {
  Text* pageNumber = nullptr;
  Text* about = nullptr;
  Text* question = nullptr;
  GameObject* empty = nullptr;
  // Which option was right and which was chosen, in words, for a player who cannot tell the bars apart.
  Text* verdict = nullptr;
  GameObject* options = nullptr;
  std::array<MissedOption, 3> option{};
  GameObject* previous = nullptr;
  GameObject* next = nullptr;
};

const ScenePartTable<StatsPage>& statsPageParts();
const ScenePartTable<MissedPage>& missedPageParts();

/// The widget a numbered part must carry, which its setter cannot declare: one for each row of the
/// tables above that is filled by a rule, under the same name and path.
struct PartWidget {
  std::string name;
  std::string path;
  Widget widget;
};
const std::vector<PartWidget>& statsPageWidgets();
const std::vector<PartWidget>& missedPageWidgets();

}  // namespace ys::game
