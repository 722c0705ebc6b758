#include "game/contest/soru_bankasi_checks.h"

#include <array>
#include <map>
#include <string_view>

#include "game/contest/soru_bankasi_option_form.h"

namespace ys::game {

namespace {

// How often option A, B and C is the right one, in pool A and in pool B. Keeping the mix fixed means
// an edit cannot tilt a list towards one letter without someone deciding it.
struct AnswerMix {
  std::array<int, 3> poolA;
  std::array<int, 3> poolB;
};

constexpr std::array<AnswerMix, 4> kAnswerMix{{
    {{21, 22, 29}, {10, 14, 12}},  // genel kültür
    {{25, 17, 30}, {12, 14, 10}},  // popüler kültür
    {{31, 19, 22}, {11, 13, 12}},  // bilim
    {{28, 20, 24}, {11, 11, 14}},  // sanat
}};

// Rows that every build of the bank carries word for word, so that a build can be told apart from a
// bank that was swapped or mangled on the way, by a person or by a script.
struct FixedRow {
  BankList list;
  std::uint16_t id;
  std::uint8_t cevapID;
  std::string_view soruMetni, secenekA, secenekB, secenekC;
};

constexpr FixedRow kFixedRows[] = {
    {BankList::GenelKultur, 101, 2, "“Dağ gibi” ifadesi hangi anlama gelmez?", "Çok büyük", "Çok minik",
     "Çok iri"},
    {BankList::GenelKultur, 150, 1, "“Gıpta etmek” sözü hangi anlama gelir?", "İmrenmek", "Öngörmek",
     "Meraklanmak"},
    {BankList::GenelKultur, 501, 2, "“Kemankeş” ne anlama gelir?", "Oduncu", "Okçu", "Kemancı"},
    {BankList::PopulerKultur, 101, 3, "Hangi isimde bir “salata sosu” vardır?", "Nar acısı", "Nar tatlısı",
     "Nar ekşisi"},
    {BankList::PopulerKultur, 172, 3,
     "Kumaşında daire şeklinde benekler bulunan elbiseler için hangi ifade kullanılır?", "Ekoseli", "Hareli",
     "Puantiyeli"},
    {BankList::PopulerKultur, 536, 1,
     "“Vişi”, “peyzan”, “batonet”, “jülyen” ve “jardin” hangisine verilen adlardır?", "Doğrama şekilleri",
     "Pişirme yöntemleri", "Haşlama metotları"},
    {BankList::Bilim, 101, 1, "Önce ısıtılıp ardından aniden soğutulan sütler nasıl ifade edilir?",
     "Pastörize", "Fermante", "Salamura"},
    {BankList::Bilim, 150, 3, "Suyun donma derecesi genellikle kaç santigrat derece olarak kabul edilir?",
     "-51", "-34", "0"},
    {BankList::Bilim, 501, 1, "NASA'nın genel merkezi nerededir?", "Washington", "Stockholm", "Montreal"},
    {BankList::Sanat, 150, 1, "Omuzla çene arasında alınarak çalınan müzik aleti hangisidir?", "Keman",
     "Piyano", "Kemençe"},
    {BankList::Sanat, 172, 2, "“Çalgı” anlamına gelen kelimenin doğru yazılışı hangisidir?", "Enstürman",
     "Enstrüman", "Enstruman"},
    {BankList::Sanat, 536, 3, "“Arboretum” nedir?", "Yüzme havuzu", "Çizim kitabı", "Ağaç parkı"},
};

constexpr std::string_view kOpenQuote = "“";
constexpr std::string_view kCloseQuote = "”";

struct NamedText {
  std::string_view name;
  const std::string& text;
};

std::array<NamedText, 4> textsOf(const SoruJeneratoru& soru) {
  return {{{"question", soru.soruMetni},
           {"option A", soru.secenekA},
           {"option B", soru.secenekB},
           {"option C", soru.secenekC}}};
}

// The parser only lets valid UTF-8 through, so every byte that is not a continuation starts a character.
std::size_t characterCount(std::string_view text) {
  std::size_t count = 0;
  for (const char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return count;
}

// A no-break space is as invisible on screen as a plain one, and as easy to paste in by mistake.
constexpr std::array<std::string_view, 3> kSpaces{" ", "\t", "\xC2\xA0"};

bool startsWithSpace(std::string_view text) {
  for (const auto space : kSpaces) {
    if (text.starts_with(space)) return true;
  }
  return false;
}

bool endsWithSpace(std::string_view text) {
  for (const auto space : kSpaces) {
    if (text.ends_with(space)) return true;
  }
  return false;
}

// Typographic quotes come in pairs and do not nest; a straight quote is a typing slip.
std::optional<std::string> quoteProblem(std::string_view text) {
  if (text.find('"') != std::string_view::npos) return "has a straight \" quote; use “ and ”";
  bool open = false;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text.substr(at, kOpenQuote.size()) == kOpenQuote) {
      if (open) return std::string("opens a “ before the one before it is closed");
      open = true;
    } else if (text.substr(at, kCloseQuote.size()) == kCloseQuote) {
      if (!open) return std::string("closes a ” that was never opened");
      open = false;
    }
  }
  if (open) return std::string("leaves a “ without its ”");
  return std::nullopt;
}

void checkTexts(const std::string& fileName, const BankEntry& entry, std::vector<BankProblem>& problems) {
  auto problem = [&](std::string what) {
    problems.push_back({fileName, entry.line, entry.soru.soruID, std::move(what)});
  };
  for (const auto& [name, text] : textsOf(entry.soru)) {
    const std::string label(name);
    if (text.empty()) {
      problem(label + " is empty");
      continue;
    }
    const std::size_t longest = name == "question" ? kLongestQuestion : kLongestOption;
    if (const auto length = characterCount(text); length > longest) {
      problem(label + " is " + std::to_string(length) + " characters long; at most " +
              std::to_string(longest) + " fit");
    }
    if (startsWithSpace(text)) problem(label + " starts with a space");
    if (endsWithSpace(text)) problem(label + " ends with a space");
    if (auto what = quoteProblem(text)) problem(label + " " + *what);
  }

  const auto texts = textsOf(entry.soru);
  for (std::size_t i = 1; i < texts.size(); ++i) {
    for (std::size_t j = i + 1; j < texts.size(); ++j) {
      const std::string pair =
          std::string("options ") + texts[i].name.back() + " and " + texts[j].name.back();
      if (texts[i].text == texts[j].text) {
        problem(pair + " are the same");
      } else if (foldTurkishCase(texts[i].text) == foldTurkishCase(texts[j].text)) {
        problem(pair + " differ only in letter case");
      }
    }
  }
  if (auto what = numberPatternProblem(entry.soru)) problem(*what);
}

void checkRepeatedQuestions(const BankFile& file, std::vector<BankProblem>& problems) {
  std::map<std::string_view, std::uint16_t> firstAsked;
  for (const auto& entry : file.entries) {
    const auto [at, isNew] = firstAsked.emplace(entry.soru.soruMetni, entry.soru.soruID);
    if (!isNew && !entry.soru.soruMetni.empty()) {
      problems.push_back({file.name, entry.line, entry.soru.soruID,
                          "asks the same question as id " + std::to_string(at->second)});
    }
  }
}

void checkAnswerMix(const BankFile& file, BankList list, std::vector<BankProblem>& problems) {
  std::array<int, 3> poolA{};
  std::array<int, 3> poolB{};
  for (const auto& entry : file.entries) {
    auto& pool = entry.soru.soruID >= kPoolBFirstId ? poolB : poolA;
    ++pool[entry.soru.cevapID - 1];
  }
  auto report = [&](std::string_view pool, const std::array<int, 3>& found,
                    const std::array<int, 3>& wanted) {
    if (found == wanted) return;
    auto three = [](const std::array<int, 3>& n) {
      return std::to_string(n[0]) + "/" + std::to_string(n[1]) + "/" + std::to_string(n[2]);
    };
    problems.push_back({file.name, 0, std::nullopt,
                        std::string(pool) + ": the right answer is A/B/C " + three(found) + " times; " +
                            three(wanted) + " expected"});
  };
  const auto& mix = kAnswerMix[static_cast<std::size_t>(list)];
  report("pool A", poolA, mix.poolA);
  report("pool B", poolB, mix.poolB);
}

void checkFixedRows(const BankFile& file, BankList list, std::vector<BankProblem>& problems) {
  for (const auto& row : kFixedRows) {
    if (row.list != list) continue;
    for (const auto& entry : file.entries) {
      if (entry.soru.soruID != row.id) continue;
      auto problem = [&](std::string what) {
        problems.push_back({file.name, entry.line, row.id, "a fixed row, but " + std::move(what)});
      };
      if (entry.soru.cevapID != row.cevapID) {
        problem("its right answer is " + std::to_string(entry.soru.cevapID) + "; it must be " +
                std::to_string(row.cevapID));
      }
      const std::array<std::string_view, 4> wanted{row.soruMetni, row.secenekA, row.secenekB, row.secenekC};
      const auto found = textsOf(entry.soru);
      for (std::size_t i = 0; i < found.size(); ++i) {
        if (found[i].text != wanted[i]) {
          problem("its " + std::string(found[i].name) + " is \"" + found[i].text + "\"; it must be \"" +
                  std::string(wanted[i]) + "\"");
        }
      }
    }
  }
}

}  // namespace

std::vector<BankProblem> checkBankContent(const BankFile& file, BankList list) {
  std::vector<BankProblem> problems;
  for (const auto& entry : file.entries) checkTexts(file.name, entry, problems);
  checkRepeatedQuestions(file, problems);
  checkAnswerMix(file, list, problems);
  checkFixedRows(file, list, problems);
  return problems;
}

std::vector<BankProblem> checkBankFile(const BankFile& file, BankList list) {
  auto problems = file.problems;
  for (auto& problem : checkBankShape(file)) problems.push_back(std::move(problem));
  // An empty file is told once by the shape; its content would only repeat that it is empty.
  if (file.entries.empty()) return problems;
  for (auto& problem : checkBankContent(file, list)) problems.push_back(std::move(problem));
  return problems;
}

}  // namespace ys::game
