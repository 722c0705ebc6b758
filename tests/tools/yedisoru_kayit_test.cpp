// yedisoru-kayit, run as a person runs it: JSON on standard output, one line per bad file on standard
// error, and the exit status.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include <sys/wait.h>

#include "tests/support/nrbf_vectors.h"
#include "tests/support/temp_folder.h"

namespace {

// The path in single quotes for the shell (built by appending: GCC 12 warns wrongly on "'" + path).
std::string quoted(const std::string& path) {
  std::string text(1, '\'');
  text += path;
  text += '\'';
  return text;
}

struct ToolRun {
  int status = -1;
  std::string out;
  std::string err;
};

class YedisoruKayit : public testing::Test {
 protected:
  // Writes the stored vector `name` as a binary file and returns its path.
  std::string file(const std::string& name) const {
    const auto bytes = ys::test::nrbfVector(name);
    const std::string path = folder + "/" + name + ".bin";
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return path;
  }

  ToolRun run(const std::string& arguments) const {
    const std::string tool = std::string(YEDISORU_BINARY_DIR) + "/tools/yedisoru-kayit/yedisoru-kayit";
    std::string command = quoted(tool);
    command +=
        " " + arguments + " >" + quoted(folder + "/out") + " 2>" + quoted(folder + "/err") + " </dev/null";
    const int raw = std::system(command.c_str());
    ToolRun result;
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    result.out = slurp(folder + "/out");
    result.err = slurp(folder + "/err");
    return result;
  }

  static std::string slurp(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  const ys::test::TempFolder temp;
  const std::string folder = temp.path();
};

TEST_F(YedisoruKayit, PrintsTheSessionFileWithTypesValuesAndRecords) {
  const std::string session = file("session");
  const ToolRun result = run(quoted(session));
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.err, "");
  const auto json = nlohmann::json::parse(result.out);
  EXPECT_EQ(json["file"], session);
  EXPECT_EQ(json["root"], 1);
  const auto& root = json["objects"][0];
  EXPECT_EQ(root["class"], "GCRWParametre");
  EXPECT_EQ(root["library"], "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null");
  const auto& members = root["members"];
  ASSERT_EQ(members.size(), 11u);
  EXPECT_EQ(members[0], (nlohmann::json{{"name", "sessionBParam"},
                                        {"type", "String"},
                                        {"value", "bbb-İğ"},
                                        {"id", 3},
                                        {"record", "BinaryObjectString"}}));
  EXPECT_EQ(members[1]["value"], nullptr);
  EXPECT_EQ(members[2]["record"], "MemberReference");
  EXPECT_EQ(members[2]["value"], "bbb-İğ");
  EXPECT_EQ(members[5], (nlohmann::json{{"name", "sesIIOParam"}, {"type", "Int64"}, {"value", 9000000000}}));
  EXPECT_EQ(members[10]["value"], "€");
}

TEST_F(YedisoruKayit, ReadsTheGoodFilesAndNamesEachBadOneOnItsOwnLine) {
  const std::string wallet = file("wallet");
  const std::string truncated = file("truncated");
  const std::string missing = folder + "/missing.zeq";
  const ToolRun result = run(quoted(truncated) + " " + quoted(wallet) + " " + quoted(missing));
  EXPECT_EQ(result.status, 1);
  EXPECT_NE(result.out.find("\"KaynakKYon\""), std::string::npos);
  std::istringstream lines(result.err);
  std::string first, second, third;
  std::getline(lines, first);
  std::getline(lines, second);
  EXPECT_FALSE(std::getline(lines, third)) << result.err;
  EXPECT_EQ(first.rfind(truncated + ": at byte 143 (0x8f): the stream ends inside an Int32", 0), 0u) << first;
  EXPECT_EQ(second, missing + ": cannot open the file");
}

TEST_F(YedisoruKayit, AllGoodIsZeroAndNoFileIsUsage) {
  const ToolRun good = run(quoted(file("items")) + " " + quoted(file("counters")));
  EXPECT_EQ(good.status, 0) << good.err;
  const ToolRun usage = run("");
  EXPECT_EQ(usage.status, 2);
  EXPECT_NE(usage.err.find("usage: yedisoru-kayit FILE..."), std::string::npos);
}

}  // namespace
