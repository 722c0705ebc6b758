/*
 * Converts the statistics between the form the game counts in and the flat record that the save
 * manager's table holds. The member tables pair each array element with a record member, so the
 * same two loops serve both directions, and the missed questions travel as one line of text.
 * Reading back never fails: counts out of range are clamped and unreadable missed entries are
 * dropped, where the decoder of the statistics file would refuse the whole. The binding at the end
 * connects both directions to the controller.
 */
#include "game/stats/stats_record.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <string_view>

#include "game/stats/stats_controller.h"

namespace ys::game {

namespace {

using R = IstatistikKYon;

// The members that carry the arrays of the statistics, in the arrays' order.
constexpr std::array<std::int64_t R::*, kContestModes> kContests{
    &R::karistirYarismaKY, &R::genelKulturYarismaKY, &R::populerKulturYarismaKY, &R::bilimYarismaKY,
    &R::sanatYarismaKY};
constexpr std::array<std::int64_t R::*, kLevels> kLevelsReached{
    &R::seviye1KY, &R::seviye2KY, &R::seviye3KY, &R::seviye4KY, &R::seviye5KY, &R::seviye6KY, &R::seviye7KY};
// Right and wrong counts of one category must share an index in this table and the next, since the
// page adds the two to get the whole of a bar.
constexpr std::array<std::int64_t R::*, kQuestionCategories> kRight{
    &R::genelKulturDogruKY, &R::populerKulturDogruKY, &R::bilimDogruKY, &R::sanatDogruKY};
constexpr std::array<std::int64_t R::*, kQuestionCategories> kWrong{
    &R::genelKulturYanlisKY, &R::populerKulturYanlisKY, &R::bilimYanlisKY, &R::sanatYanlisKY};

// Brings a stored number into T's range instead of letting the cast wrap. For a 32-bit unsigned T,
// -5 gives 0, 12 stays 12 and 5000000000 gives 4294967295. Negatives leave first, so the unsigned
// comparison cannot mistake one for a huge count.
template <class T>
T countOf(std::int64_t stored) {
  constexpr auto most = std::numeric_limits<T>::max();
  if (stored <= 0) return 0;
  return static_cast<std::uint64_t>(stored) >= static_cast<std::uint64_t>(most) ? most
                                                                                : static_cast<T>(stored);
}

// N is deduced from both the member table and the counts, so a table whose length differs from its
// array does not compile.
template <class T, std::size_t N>
void store(R& record, const std::array<std::int64_t R::*, N>& members, const std::array<T, N>& counts) {
  for (std::size_t i = 0; i < N; ++i) record.*members[i] = static_cast<std::int64_t>(counts[i]);
}

template <class T, std::size_t N>
void take(const R& record, const std::array<std::int64_t R::*, N>& members, std::array<T, N>& counts) {
  for (std::size_t i = 0; i < N; ++i) counts[i] = countOf<T>(record.*members[i]);
}

// Writes category, question id, chosen option, right option and time, with colons inside an entry
// and semicolons between entries. Question 118 of category 2, answered 1 where 3 was right, at
// time 50, becomes 2:118:1:3:50. The list's order is kept, and an empty list gives an empty text,
// which missedOf reads back as no entries.
std::string missedText(const std::vector<MissedQuestion>& missed) {
  std::string text;
  for (const MissedQuestion& q : missed) {
    if (!text.empty()) text += ';';
    text += std::to_string(q.category) + ':' + std::to_string(q.questionId) + ':' + std::to_string(q.chosen) +
            ':' + std::to_string(q.right) + ':' + std::to_string(q.answeredAt);
  }
  return text;
}

// One number of an entry, all of `text` and within [least, most].
template <class T>
std::optional<T> numberIn(std::string_view text, std::int64_t least, std::int64_t most) {
  std::int64_t n = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
  // The parse must end exactly at the end of the text, so "12x" is refused although 12 was read. A
  // number too large for 64 bits comes back as an error.
  if (text.empty() || error != std::errc{} || end != text.data() + text.size() || n < least || n > most)
    return std::nullopt;
  // The range was checked on the wide value; casting first would turn a category of 300 into 44.
  return static_cast<T>(n);
}

std::optional<MissedQuestion> parseMissed(std::string_view entry) {
  std::array<std::string_view, 5> parts;
  std::size_t found = 0;
  std::size_t start = 0;
  // Runs one step past the last character, so that the final part is closed without a colon after
  // it. In 2:118:1:3:50 the parts close at positions 1, 5, 7, 9 and 12, the last being the length.
  for (std::size_t i = 0; i <= entry.size(); ++i) {
    if (i < entry.size() && entry[i] != ':') continue;
    // A sixth part is refused before it could be written past the array.
    if (found == parts.size()) return std::nullopt;
    parts[found++] = entry.substr(start, i - start);
    start = i + 1;
  }
  if (found != parts.size()) return std::nullopt;
  const auto category = numberIn<std::uint8_t>(parts[0], 1, kQuestionCategories);
  const auto id = numberIn<std::uint16_t>(parts[1], 1, std::numeric_limits<std::uint16_t>::max());
  const auto chosen = numberIn<std::uint8_t>(parts[2], 1, 3);
  const auto right = numberIn<std::uint8_t>(parts[3], 1, 3);
  const auto at = numberIn<std::int64_t>(parts[4], std::numeric_limits<std::int64_t>::min(),
                                         std::numeric_limits<std::int64_t>::max());
  // A chosen option equal to the right one is no missed question. The decoder of the statistics
  // file holds to the same rule.
  if (!category || !id || !chosen || !right || !at || *chosen == *right) return std::nullopt;
  return MissedQuestion{*category, *id, *chosen, *right, *at};
}

// An absent text gives an empty list. A bad entry is skipped without losing those around it and
// does not count towards kMissedKept; reading stops once that many good ones are found.
std::vector<MissedQuestion> missedOf(const std::optional<std::string>& text) {
  std::vector<MissedQuestion> missed;
  if (!text) return missed;
  std::string_view rest = *text;
  while (!rest.empty() && missed.size() < kMissedKept) {
    // The last entry has no semicolon after it, so the search finds nothing and the entry runs to
    // the end of the text.
    const std::size_t end = std::min(rest.find(';'), rest.size());
    if (auto q = parseMissed(rest.substr(0, end))) missed.push_back(*q);
    // After the last entry, end + 1 lies past the text, and removing more than is left would be
    // undefined.
    rest.remove_prefix(std::min(end + 1, rest.size()));
  }
  return missed;
}

}  // namespace

// Built on the first call and shared afterwards. Each name is a string apart from its member
// pointer, so renaming a member in the code does not change the name given here. A new statistic
// needs a row here as well as a line in both recordOf and statsOf.
const RecordShape<IstatistikKYon>& IstatistikKYon::shape() {
  static const RecordShape<R> shape{"IstatistikKYon",
                                    {
                                        member<&R::karistirYarismaKY>("karistirYarismaKY"),
                                        member<&R::genelKulturYarismaKY>("genelKulturYarismaKY"),
                                        member<&R::populerKulturYarismaKY>("populerKulturYarismaKY"),
                                        member<&R::bilimYarismaKY>("bilimYarismaKY"),
                                        member<&R::sanatYarismaKY>("sanatYarismaKY"),
                                        member<&R::seviye1KY>("seviye1KY"),
                                        member<&R::seviye2KY>("seviye2KY"),
                                        member<&R::seviye3KY>("seviye3KY"),
                                        member<&R::seviye4KY>("seviye4KY"),
                                        member<&R::seviye5KY>("seviye5KY"),
                                        member<&R::seviye6KY>("seviye6KY"),
                                        member<&R::seviye7KY>("seviye7KY"),
                                        member<&R::genelKulturDogruKY>("genelKulturDogruKY"),
                                        member<&R::populerKulturDogruKY>("populerKulturDogruKY"),
                                        member<&R::bilimDogruKY>("bilimDogruKY"),
                                        member<&R::sanatDogruKY>("sanatDogruKY"),
                                        member<&R::genelKulturYanlisKY>("genelKulturYanlisKY"),
                                        member<&R::populerKulturYanlisKY>("populerKulturYanlisKY"),
                                        member<&R::bilimYanlisKY>("bilimYanlisKY"),
                                        member<&R::sanatYanlisKY>("sanatYanlisKY"),
                                        member<&R::enBuyukOdulKY>("enBuyukOdulKY"),
                                        member<&R::yarismaAltiniKY>("yarismaAltiniKY"),
                                        member<&R::reklamAltiniKY>("reklamAltiniKY"),
                                        member<&R::enUzunSeriKY>("enUzunSeriKY"),
                                        member<&R::yanlisSorularKY>("yanlisSorularKY"),
                                    },
                                    /*version=*/1};
  return shape;
}

IstatistikKYon recordOf(const PlayerStats& stats) {
  R record;
  store(record, kContests, stats.contestsByMode);
  store(record, kLevelsReached, stats.contestsByLevelReached);
  store(record, kRight, stats.rightByCategory);
  store(record, kWrong, stats.wrongByCategory);
  record.enBuyukOdulKY = stats.largestPrize;
  record.yarismaAltiniKY = stats.goldFromContests;
  record.reklamAltiniKY = stats.goldFromAdverts;
  record.enUzunSeriKY = stats.longestRightRun;
  record.yanlisSorularKY = missedText(stats.missed);
  return record;
}

PlayerStats statsOf(const IstatistikKYon& record) {
  PlayerStats stats;
  take(record, kContests, stats.contestsByMode);
  take(record, kLevelsReached, stats.contestsByLevelReached);
  take(record, kRight, stats.rightByCategory);
  take(record, kWrong, stats.wrongByCategory);
  stats.largestPrize = countOf<std::uint32_t>(record.enBuyukOdulKY);
  // The limit is that of the stored type itself, so only negative amounts are changed.
  stats.goldFromContests = countOf<std::int64_t>(record.yarismaAltiniKY);
  stats.goldFromAdverts = countOf<std::int64_t>(record.reklamAltiniKY);
  stats.longestRightRun = countOf<std::uint32_t>(record.enUzunSeriKY);
  stats.missed = missedOf(record.yanlisSorularKY);
  return stats;
}

// The fill step rebuilds the whole record from the controller's statistics, and the copy step
// replaces the controller's statistics whole; neither merges with what was there before.
Status addStatsRecords(SaveRecordTable& table) {
  // First launch: nothing played.
  return table.add(RecordBinding<IstatistikKYon, StatsController>{
      .firstLaunch = {},
      .fill = [](IstatistikKYon& record, const StatsController& owner) { record = recordOf(owner.stats()); },
      .copy = [](const IstatistikKYon& record, StatsController& owner) { owner.useStats(statsOf(record)); },
  });
}

}  // namespace ys::game
