// The statistics controller, second half: the statistics page and the missed-questions page, drawn
// from the record as it stands when they open.
#include <algorithm>
#include <ctime>
#include <limits>
#include <string>

#include "game/contest/soru_bankasi.h"
#include "game/stats/stats_controller.h"
#include "platform/engine/engine.h"
#include "platform/engine/text_format.h"

namespace ys::game {

namespace {

// The categories' names as the contest's tag shows them, by category id less one.
constexpr const char* kCategoryNames[kQuestionCategories] = {"GENEL KÜLTÜR", "POPÜLER KÜLTÜR", "BİLİM",
                                                             "SANAT"};

std::string grouped(std::uint64_t value, const std::string& separator) {
  if (value == 0) return "0";
  constexpr auto most = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
  return formatGrouped(static_cast<std::int64_t>(std::min(value, most)), separator);
}

// A share of a whole for a bar's fill; an empty whole fills nothing.
float share(std::uint64_t part, std::uint64_t whole) {
  return whole == 0 ? 0.0f : static_cast<float>(static_cast<double>(part) / static_cast<double>(whole));
}

// The day in the device's own time zone, as a Turkish reader writes it.
std::string dayOf(std::int64_t secondsSince1970) {
  const auto t = static_cast<std::time_t>(secondsSince1970);
  std::tm local{};
  if (localtime_r(&t, &local) == nullptr) return "";
  char text[16];
  std::strftime(text, sizeof text, "%d.%m.%Y", &local);
  return text;
}

const std::vector<SoruJeneratoru>* questionsOf(const SCSorular& bank, std::uint8_t category) {
  switch (category) {
    case 1:
      return &bank.genelKulturSorulari;
    case 2:
      return &bank.populerKulturSorulari;
    case 3:
      return &bank.bilimSorulari;
    case 4:
      return &bank.sanatSorulari;
    default:
      return nullptr;
  }
}

const SoruJeneratoru* findQuestion(const SCSorular& bank, const MissedQuestion& missed) {
  const auto* questions = questionsOf(bank, missed.category);
  if (questions == nullptr) return nullptr;
  for (const SoruJeneratoru& q : *questions)
    if (q.soruID == missed.questionId) return &q;
  return nullptr;
}

}  // namespace

// ---- Statistics page ------------------------------------------------------------------------------------

void StatsController::OpenStats() {
  const std::string& separator = engine().groupSeparator();
  auto figure = [this](StatsFigure f) { return statsPage.figures[static_cast<std::size_t>(f)]; };
  figure(StatsFigure::contests)->text = grouped(stats_.contestsPlayed(), separator);
  figure(StatsFigure::largestPrize)->text = formatDecimal(stats_.largestPrize);
  figure(StatsFigure::goldFromContests)->text = grouped(stats_.goldFromContests, separator);
  figure(StatsFigure::goldFromAdverts)->text = grouped(stats_.goldFromAdverts, separator);
  figure(StatsFigure::longestRun)->text = formatDecimal(stats_.longestRightRun);

  // The longest bar is the level most contests ended at; the others are drawn to its scale.
  const std::uint32_t most =
      *std::max_element(stats_.contestsByLevelReached.begin(), stats_.contestsByLevelReached.end());
  for (std::size_t i = 0; i < kLevels; ++i) {
    statsPage.levelBars[i]->setFillAmount(share(stats_.contestsByLevelReached[i], most));
    statsPage.levelCounts[i]->text = formatDecimal(stats_.contestsByLevelReached[i]);
  }

  statsPage.shuffleContests->text = formatDecimal(stats_.contestsByMode[0]) + " yarışma";
  for (std::size_t i = 0; i < kQuestionCategories; ++i) {
    const std::uint64_t right = stats_.rightByCategory[i];
    const std::uint64_t wrong = stats_.wrongByCategory[i];
    statsPage.categoryContests[i]->text = formatDecimal(stats_.contestsByMode[i + 1]) + " yarışma";
    // The red bar lies whole under the green one, which covers the right answers' share of it.
    statsPage.wrongBars[i]->setFillAmount(right + wrong == 0 ? 0.0f : 1.0f);
    statsPage.rightBars[i]->setFillAmount(share(right, right + wrong));
    statsPage.rightCounts[i]->text = formatDecimal(static_cast<std::int64_t>(right)) + " doğru";
    statsPage.wrongCounts[i]->text = formatDecimal(static_cast<std::int64_t>(wrong)) + " yanlış";
  }
}

// ---- Missed-questions page ------------------------------------------------------------------------------

void StatsController::OpenMissed() {
  missedShown_ = 0;
  showMissed();
}

void StatsController::TurnMissedPage(int step) {
  const auto count = static_cast<long>(stats_.missed.size());
  const long to = std::clamp(static_cast<long>(missedShown_) + step, 0L, std::max(count - 1, 0L));
  missedShown_ = static_cast<std::size_t>(to);
  showMissed();
}

void StatsController::showMissed() {
  const std::size_t count = stats_.missed.size();
  const bool any = count > 0;
  missedPage.previous->button()->interactable = any && missedShown_ > 0;
  missedPage.next->button()->interactable = any && missedShown_ + 1 < count;
  missedPage.empty->setActive(!any);
  missedPage.options->setActive(any);
  missedPage.pageNumber->text = any ? formatDecimal(static_cast<std::int64_t>(missedShown_ + 1)) + " / " +
                                          formatDecimal(static_cast<std::int64_t>(count))
                                    : "";
  if (!any) {
    missedPage.about->text = "";
    missedPage.question->text = "";
    missedPage.verdict->text = "";
    return;
  }
  const MissedQuestion& missed = stats_.missed[missedShown_];
  missedPage.about->text =
      std::string(kCategoryNames[missed.category - 1u]) + " · " + dayOf(missed.answeredAt);
  const SoruJeneratoru* question = sorular_ != nullptr ? findQuestion(*sorular_, missed) : nullptr;
  missedPage.question->text =
      question != nullptr ? question->soruMetni : "Bu soru artık soru bankasında yok.";
  const auto letter = [](std::uint8_t option) { return std::string(1, static_cast<char>('A' + option - 1)); };
  missedPage.verdict->text =
      "Doğru yanıt: " + letter(missed.right) + " · Sizin yanıtınız: " + letter(missed.chosen);
  const std::string none;
  const std::string* optionTexts[3] = {&none, &none, &none};
  if (question != nullptr) {
    optionTexts[0] = &question->secenekA;
    optionTexts[1] = &question->secenekB;
    optionTexts[2] = &question->secenekC;
  }
  for (std::size_t i = 0; i < 3; ++i) {
    const auto number = static_cast<std::uint8_t>(i + 1);
    MissedOption& option = missedPage.option[i];
    const bool isRight = number == missed.right;
    const bool isChosen = number == missed.chosen;
    option.bar->sprite = isRight ? rightBar : isChosen ? chosenBar : otherBar;
    option.rightMark->setActive(isRight);
    option.chosenMark->setActive(isChosen);
    // A marked option's text turns white with its outline, as the contest reveals it.
    option.text->color = isRight || isChosen ? Color{1, 1, 1, 1} : restingOptionColor_;
    option.outline->enabled = isRight || isChosen;
    // The letter in orange, as the contest writes it.
    option.text->text = "<Color=#FF6000>" + letter(number) + ": </color>" + *optionTexts[i];
  }
}

}  // namespace ys::game
