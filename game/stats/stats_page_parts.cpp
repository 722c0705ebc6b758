#include "game/stats/stats_page_parts.h"

#include <type_traits>

namespace ys::game {

namespace {

// Builds a table and, beside it, the widget of each row that a rule fills.
template <class Parts>
struct PartsBuilder {
  ScenePartTable<Parts> table;
  std::vector<PartWidget> widgets;

  template <class Member>
  void add(std::string name, std::string path, Member member) {
    table.push_back({std::move(name), std::move(path), member});
  }
  // Element `i` of the array member `member` takes the widget at `path`.
  template <class W, std::size_t N>
  void element(const std::string& name, std::size_t i, const std::string& path,
               std::array<W*, N> Parts::*member) {
    const std::string rowName = name + "." + std::to_string(i);
    table.push_back({rowName, path, PartSetter<Parts>([member, i](Parts& parts, GameObject& o) {
                       if constexpr (std::is_same_v<W, Text>) {
                         (parts.*member)[i] = o.text();
                       } else {
                         (parts.*member)[i] = o.image();
                       }
                     })});
    widgets.push_back({rowName, path, std::is_same_v<W, Text> ? Widget::Text : Widget::Image});
  }
  // One option of the missed page: the setter fills its row of `option`.
  template <class Field>
  void option(const std::string& name, std::size_t i, const std::string& path, Field MissedOption::*field,
              std::vector<Widget> needed) {
    table.push_back({name, path, PartSetter<Parts>([field, i](Parts& parts, GameObject& o) {
                       if constexpr (std::is_same_v<Field, Text*>) {
                         // The text's outline marks it as the contest marks a revealed option.
                         parts.option[i].*field = o.text();
                         parts.option[i].outline = o.outline();
                       } else if constexpr (std::is_same_v<Field, Image*>) {
                         parts.option[i].*field = o.image();
                       } else {
                         parts.option[i].*field = &o;
                       }
                     })});
    for (const Widget w : needed) widgets.push_back({name, path, w});
  }
};

std::string at(const std::string& under, std::size_t child) {
  return under + "#" + std::to_string(child);
}

// The statistics page: its summary card is child 1, its categories card child 2. The summary card
// holds the figure rows, a heading, then the level rows; the categories card a heading, the shuffle
// row, then the category rows.
const std::string kSummary = "#1/";
const std::string kCategories = "#2/";
constexpr std::size_t kFirstLevelRow = kStatsFigures + 1;
constexpr std::size_t kFirstCategoryRow = 2;

const PartsBuilder<StatsPage>& statsPage() {
  static const PartsBuilder<StatsPage> built = [] {
    PartsBuilder<StatsPage> b;
    for (std::size_t i = 0; i < kStatsFigures; ++i)
      b.element("statsPage.figure", i, at(kSummary, i) + "/#1", &StatsPage::figures);
    for (std::size_t i = 0; i < kLevels; ++i) {
      const std::string row = at(kSummary, kFirstLevelRow + i);
      b.element("statsPage.levelBar", i, row + "/#1/#0", &StatsPage::levelBars);
      b.element("statsPage.levelCount", i, row + "/#2", &StatsPage::levelCounts);
    }
    b.add("statsPage.shuffleContests", kCategories + "#1/#1", &StatsPage::shuffleContests);
    for (std::size_t i = 0; i < kQuestionCategories; ++i) {
      const std::string row = at(kCategories, kFirstCategoryRow + i);
      b.element("statsPage.categoryContests", i, row + "/#2", &StatsPage::categoryContests);
      b.element("statsPage.wrongBar", i, row + "/#3/#0", &StatsPage::wrongBars);
      b.element("statsPage.rightBar", i, row + "/#3/#1", &StatsPage::rightBars);
      b.element("statsPage.rightCount", i, row + "/#3/#2", &StatsPage::rightCounts);
      b.element("statsPage.wrongCount", i, row + "/#3/#3", &StatsPage::wrongCounts);
    }
    return b;
  }();
  return built;
}

// The missed page: its top bar (child 0) ends with the page number, its card (child 1) holds what
// the question is about, the question, the empty list's line and the verdict in words; then the
// options and the two ways through the list.
const PartsBuilder<MissedPage>& missedPage() {
  static const PartsBuilder<MissedPage> built = [] {
    PartsBuilder<MissedPage> b;
    b.add("missedPage.pageNumber", "#0/#2", &MissedPage::pageNumber);
    b.add("missedPage.about", "#1/#0", &MissedPage::about);
    b.add("missedPage.question", "#1/#1", &MissedPage::question);
    b.add("missedPage.empty", "#1/#2", &MissedPage::empty);
    b.add("missedPage.verdict", "#1/#3", &MissedPage::verdict);
    b.add("missedPage.options", "#2", &MissedPage::options);
    b.add("missedPage.previous", "#3", &MissedPage::previous);
    b.add("missedPage.next", "#4", &MissedPage::next);
    for (std::size_t i = 0; i < 3; ++i) {
      const std::string o = at("#2/", i);
      const std::string name = "missedPage.option." + std::to_string(i);
      b.option(name + ".bar", i, o, &MissedOption::bar, {Widget::Image});
      b.option(name + ".text", i, o + "/#0", &MissedOption::text, {Widget::Text, Widget::Outline});
      b.option(name + ".rightMark", i, o + "/#1", &MissedOption::rightMark, {});
      b.option(name + ".chosenMark", i, o + "/#2", &MissedOption::chosenMark, {});
    }
    return b;
  }();
  return built;
}

}  // namespace

const ScenePartTable<StatsPage>& statsPageParts() {
  return statsPage().table;
}
const ScenePartTable<MissedPage>& missedPageParts() {
  return missedPage().table;
}
const std::vector<PartWidget>& statsPageWidgets() {
  return statsPage().widgets;
}
const std::vector<PartWidget>& missedPageWidgets() {
  return missedPage().widgets;
}

}  // namespace ys::game
