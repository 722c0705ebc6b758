// yedisoru-sorular [--json] [--pairs] [FILES or a folder]
//
// Checks question bank files against every rule that a program can check, with the same code that the
// bank tests use, and prints each problem as "file:line: id N: what". Exits 1 when there is any.
// With --json it prints the questions of the files as one JSON object, a key for each list.
// With --pairs it also lists the rows, across all the files given, whose right answers are each
// other's wrong options: a reader judges those, so they never fail the run.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "game/contest/soru_bankasi_checks.h"
#include "game/contest/soru_bankasi_pairs.h"

namespace fs = std::filesystem;
using namespace ys::game;

namespace {

struct Input {
  std::string path;
  std::optional<BankList> list;
};

std::optional<BankList> listOfFile(const fs::path& path) {
  for (const auto& info : kBankLists) {
    if (path.filename() == info.fileName) return info.list;
  }
  return std::nullopt;
}

// A folder stands for the four bank files in it; a file names its list by its own name.
std::vector<Input> inputsOf(const std::vector<std::string>& paths) {
  std::vector<Input> inputs;
  for (const auto& path : paths) {
    if (fs::is_directory(path)) {
      for (const auto& info : kBankLists)
        inputs.push_back({(fs::path(path) / info.fileName).string(), info.list});
    } else {
      inputs.push_back({path, listOfFile(path)});
    }
  }
  return inputs;
}

std::optional<std::string> readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

nlohmann::ordered_json toJson(const BankFile& file) {
  auto records = nlohmann::ordered_json::array();
  for (const auto& entry : file.entries) {
    const auto& soru = entry.soru;
    records.push_back({{"soruID", soru.soruID},
                       {"cevapID", soru.cevapID},
                       {"soruMetni", soru.soruMetni},
                       {"secenekA", soru.secenekA},
                       {"secenekB", soru.secenekB},
                       {"secenekC", soru.secenekC}});
  }
  return records;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{
      "Checks the question bank of Yedi Soru: ids and their order, the mix of right answers, "
      "lengths, repeats (letter case aside), number patterns that point at the answer, quotes, stray "
      "spaces and the fixed rows."};
  bool json = false;
  bool pairs = false;
  std::vector<std::string> paths;
  app.add_flag("--json", json,
               "Print the questions as one JSON object with a key per list (genelKulturSorulari, ...); "
               "problems then go to standard error");
  app.add_flag("--pairs", pairs,
               "Also list the pairs of rows whose right answers are each other's wrong options, for a "
               "reader to judge; they do not count as problems");
  app.add_option("paths", paths,
                 "Bank files (genel_kultur.txt, populer_kultur.txt, bilim.txt, sanat.txt) or "
                 "a folder holding them; by default the source tree's assets/sorular");
  CLI11_PARSE(app, argc, argv);
  if (paths.empty()) paths.push_back(YEDISORU_BANK_DIR);

  std::ostream& report = json ? std::cerr : std::cout;
  nlohmann::ordered_json bank = nlohmann::ordered_json::object();
  std::size_t problemCount = 0;
  std::size_t questionCount = 0;
  auto problem = [&](const std::string& file, const std::string& what) {
    report << file << ": " << what << '\n';
    ++problemCount;
  };

  const auto inputs = inputsOf(paths);
  // Kept for the pairs, which look across lists; a list holds at most one file, so at most four.
  std::vector<std::pair<BankList, BankFile>> files;
  files.reserve(inputs.size());
  for (const auto& input : inputs) {
    if (!fs::exists(input.path)) {
      problem(input.path, "missing");
      continue;
    }
    if (!input.list) {
      problem(input.path,
              "not a bank file; the bank files are genel_kultur.txt, populer_kultur.txt, "
              "bilim.txt and sanat.txt");
      continue;
    }
    const std::string listName(bankListInfo(*input.list).listName);
    if (bank.contains(listName)) {
      problem(input.path, "a second file for " + listName);
      continue;
    }
    const auto text = readFile(input.path);
    if (!text) {
      problem(input.path, "cannot be read");
      continue;
    }
    const BankFile file = parseBankFile(*text, input.path);
    for (const auto& found : checkBankFile(file, *input.list)) {
      report << describe(found) << '\n';
      ++problemCount;
    }
    questionCount += file.entries.size();
    bank[listName] = toJson(file);
    files.emplace_back(*input.list, file);
  }

  // Flushed now, so that the summary on standard error comes after it when both go to one place.
  if (json) std::cout << bank.dump(2) << std::endl;
  if (pairs) {
    std::vector<ListedBankFile> listed;
    for (const auto& [list, file] : files) listed.push_back({list, file});
    const auto found = findAnswerPairs(listed);
    for (const auto& pair : found) report << "pair: " << describe(pair) << '\n';
    report << found.size() << (found.size() == 1 ? " pair" : " pairs")
           << " of rows whose answers are each other's options, for a reader to judge\n";
  }
  report << inputs.size() << (inputs.size() == 1 ? " file, " : " files, ") << questionCount << " questions: ";
  if (problemCount == 0) {
    report << "no problems\n";
    return 0;
  }
  report << problemCount << (problemCount == 1 ? " problem\n" : " problems\n");
  return 1;
}
