#include "game/contest/soru_bankasi_option_form.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace ys::game {

namespace {

// A number as the bank writes it: an optional minus, digits grouped by '.' in threes, an optional ','
// and decimals, then the rest (" gram", ". kromozom") which all three options must share.
struct WrittenNumber {
  double value;
  std::string_view unit;
};

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

std::optional<WrittenNumber> readNumber(std::string_view text) {
  std::size_t at = 0;
  const bool negative = at < text.size() && text[at] == '-';
  if (negative) ++at;
  double value = 0;
  auto readDigits = [&](std::size_t most) {
    std::size_t count = 0;
    while (at < text.size() && isDigit(text[at]) && count < most) {
      value = value * 10 + (text[at] - '0');
      ++at;
      ++count;
    }
    return count;
  };
  if (readDigits(SIZE_MAX) == 0) return std::nullopt;
  // A '.' followed by exactly three digits groups thousands; any other '.' belongs to the unit.
  auto groupsThousands = [&] {
    if (at + 4 > text.size() || text[at] != '.') return false;
    for (std::size_t i = 1; i <= 3; ++i)
      if (!isDigit(text[at + i])) return false;
    return at + 4 == text.size() || !isDigit(text[at + 4]);
  };
  while (groupsThousands()) {
    ++at;
    readDigits(3);
  }
  if (at + 1 < text.size() && text[at] == ',' && isDigit(text[at + 1])) {
    ++at;
    double scale = 1;
    while (at < text.size() && isDigit(text[at])) {
      scale /= 10;
      value += (text[at] - '0') * scale;
      ++at;
    }
  }
  return WrittenNumber{negative ? -value : value, text.substr(at)};
}

bool nearlyEqual(double a, double b) {
  return std::fabs(a - b) <= 1e-9 * std::max({1.0, std::fabs(a), std::fabs(b)});
}

}  // namespace

std::string foldTurkishCase(std::string_view text) {
  std::string folded;
  folded.reserve(text.size());
  for (std::size_t at = 0; at < text.size(); ++at) {
    const auto c = static_cast<unsigned char>(text[at]);
    const auto next = at + 1 < text.size() ? static_cast<unsigned char>(text[at + 1]) : 0;
    if (c == 'I') {
      folded += "ı";
    } else if (c >= 'A' && c <= 'Z') {
      folded += static_cast<char>(c + ('a' - 'A'));
    } else if (c == 0xC3 && next >= 0x80 && next <= 0x9E && next != 0x97) {  // À..Þ but not ×
      folded += static_cast<char>(c);
      folded += static_cast<char>(next + 0x20);
      ++at;
    } else if (c == 0xC4 && next == 0xB0) {  // İ
      folded += 'i';
      ++at;
    } else if ((c == 0xC4 || c == 0xC5) && next == 0x9E) {  // Ğ, Ş
      folded += static_cast<char>(c);
      folded += static_cast<char>(0x9F);
      ++at;
    } else {
      folded += static_cast<char>(c);
    }
  }
  return folded;
}

std::optional<std::string> numberPatternProblem(const SoruJeneratoru& soru) {
  const std::array<const std::string*, 3> options{&soru.secenekA, &soru.secenekB, &soru.secenekC};
  std::array<double, 3> values{};
  std::optional<std::string_view> unit;
  for (std::size_t i = 0; i < options.size(); ++i) {
    const auto number = readNumber(*options[i]);
    if (!number || (unit && *unit != number->unit)) return std::nullopt;
    unit = number->unit;
    values[i] = number->value;
  }
  if (soru.cevapID < 1 || soru.cevapID > 3) return std::nullopt;
  const double answer = values[soru.cevapID - 1];
  auto sorted = values;
  std::sort(sorted.begin(), sorted.end());
  const auto [low, middle, high] = sorted;
  if (answer != middle || low == middle || middle == high) return std::nullopt;
  if (nearlyEqual(middle - low, high - middle))
    return "the options are evenly spaced numbers with the right answer in the middle";
  if (low > 0 && nearlyEqual(middle / low, high / middle))
    return "the options grow by one factor with the right answer in the middle";
  return std::nullopt;
}

}  // namespace ys::game
