#include "game/contest/soru_bankasi_parser.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <set>

#include "game/contest/soru_bankasi_lists.h"
#include "platform/nrbf/utf8.h"

namespace ys::game {

namespace {

constexpr std::string_view kSeparator = " | ";
constexpr std::size_t kFieldCount = 6;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::vector<std::string_view> splitFields(std::string_view line) {
  std::vector<std::string_view> fields;
  for (;;) {
    const auto at = line.find(kSeparator);
    fields.push_back(line.substr(0, at));
    if (at == std::string_view::npos) return fields;
    line.remove_prefix(at + kSeparator.size());
  }
}

// A plain decimal number, no sign and no spaces, that fits `T`.
template <class T>
std::optional<T> parseNumber(std::string_view field) {
  unsigned value = 0;
  const auto* end = field.data() + field.size();
  const auto [ptr, ec] = std::from_chars(field.data(), end, value);
  if (field.empty() || ec != std::errc() || ptr != end || value > std::numeric_limits<T>::max()) {
    return std::nullopt;
  }
  return static_cast<T>(value);
}

bool isBlank(std::string_view line) {
  return std::all_of(line.begin(), line.end(), [](char c) { return c == ' ' || c == '\t'; });
}

bool inPool(int id) {
  return (id >= kPoolAFirstId && id <= kPoolALastId) || (id >= kPoolBFirstId && id <= kPoolBLastId);
}

}  // namespace

std::string describe(const BankProblem& problem) {
  std::string text = problem.file;
  if (problem.line != 0) text.append(":").append(std::to_string(problem.line));
  text.append(": ");
  if (problem.id) text.append("id ").append(std::to_string(*problem.id)).append(": ");
  return text.append(problem.what);
}

BankFile parseBankFile(std::string_view text, std::string name) {
  BankFile file{std::move(name), {}, {}};
  // An editor may put a byte order mark in front; it is no part of the first line.
  if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) text.remove_prefix(kByteOrderMark.size());

  std::size_t lineNumber = 0;
  while (!text.empty()) {
    const auto end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (isBlank(line) || line.front() == '#') continue;

    auto problem = [&](std::optional<std::uint16_t> id, std::string what) {
      file.problems.push_back({file.name, lineNumber, id, std::move(what)});
    };
    if (!nrbf::isValidUtf8(line)) {
      problem(std::nullopt, "not valid UTF-8");
      continue;
    }
    const auto fields = splitFields(line);
    if (fields.size() != kFieldCount) {
      problem(std::nullopt, "expected 6 fields separated by \" | \", found " + std::to_string(fields.size()));
      continue;
    }
    const auto id = parseNumber<std::uint16_t>(fields[0]);
    if (!id || *id == 0) {
      problem(std::nullopt, "the id \"" + std::string(fields[0]) + "\" is not a number from 1 to 65535");
      continue;
    }
    const auto answer = parseNumber<std::uint8_t>(fields[1]);
    if (!answer || *answer < 1 || *answer > 3) {
      problem(id, "the right answer \"" + std::string(fields[1]) + "\" is not 1, 2 or 3");
      continue;
    }
    file.entries.push_back({SoruJeneratoru(*id, *answer, std::string(fields[2]), std::string(fields[3]),
                                           std::string(fields[4]), std::string(fields[5])),
                            lineNumber});
  }
  return file;
}

std::vector<BankProblem> checkBankShape(const BankFile& file) {
  std::vector<BankProblem> problems;
  if (file.entries.empty()) {
    problems.push_back({file.name, 0, std::nullopt,
                        "holds no questions; " + std::to_string(kQuestionsPerList) + " expected"});
    return problems;
  }

  std::set<int> present;
  const BankEntry* previous = nullptr;
  for (const auto& entry : file.entries) {
    const int id = entry.soru.soruID;
    auto problem = [&](std::string what) {
      problems.push_back({file.name, entry.line, entry.soru.soruID, std::move(what)});
    };
    if (!inPool(id)) {
      // Told once here; it is left out of the order so that its neighbours are not blamed for it.
      problem("outside both pools (101 to 172 and 501 to 536)");
      continue;
    }
    if (!present.insert(id).second) {
      problem("used twice");
    } else if (previous && id < previous->soru.soruID) {
      problem("comes after id " + std::to_string(previous->soru.soruID) + "; ids must rise");
    }
    previous = &entry;
  }

  // Report a run of missing ids once, so that a lost block reads as one problem, not dozens.
  const std::array<std::pair<int, int>, 2> pools{
      {{kPoolAFirstId, kPoolALastId}, {kPoolBFirstId, kPoolBLastId}}};
  for (const auto& [first, last] : pools) {
    for (int id = first; id <= last; ++id) {
      if (present.count(id)) continue;
      int runEnd = id;
      while (runEnd < last && !present.count(runEnd + 1)) ++runEnd;
      problems.push_back(
          {file.name, 0, static_cast<std::uint16_t>(id),
           runEnd == id ? "missing" : "missing, and so is every id up to " + std::to_string(runEnd)});
      id = runEnd;
    }
  }
  return problems;
}

}  // namespace ys::game
