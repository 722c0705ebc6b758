// Which unit ids the simulated network serves.
#include <gtest/gtest.h>

#include "platform/adnet/unit_id_acceptance.h"

namespace ys::adnet {
namespace {

using IdList = std::optional<std::vector<std::string>>;

struct AcceptanceCase {
  const char* name;
  IdList acceptList;
  std::optional<std::string> unitId;
  RequestVerdict expected;
};

class Acceptance : public ::testing::TestWithParam<AcceptanceCase> {};

TEST_P(Acceptance, JudgesTheUnitId) {
  const AcceptanceCase& c = GetParam();
  EXPECT_EQ(verdictName(UnitIdAcceptance(c.acceptList).judge(c.unitId)), verdictName(c.expected));
}

const IdList kTwoListed = std::vector<std::string>{"ca-app-0001/42", "ca-app-0002/7"};

INSTANTIATE_TEST_SUITE_P(
    Table, Acceptance,
    ::testing::Values(
        AcceptanceCase{"AbsentWithoutList", std::nullopt, std::nullopt, RequestVerdict::NoId},
        AcceptanceCase{"AbsentWithList", kTwoListed, std::nullopt, RequestVerdict::NoId},
        AcceptanceCase{"EmptyWithoutList", std::nullopt, "", RequestVerdict::Rejected},
        AcceptanceCase{"EmptyWithList", kTwoListed, "", RequestVerdict::Rejected},
        AcceptanceCase{"AnyWithoutList", std::nullopt, "whatever-id", RequestVerdict::Accepted},
        AcceptanceCase{"FirstListed", kTwoListed, "ca-app-0001/42", RequestVerdict::Accepted},
        AcceptanceCase{"SecondListed", kTwoListed, "ca-app-0002/7", RequestVerdict::Accepted},
        AcceptanceCase{"NotListed", kTwoListed, "ca-app-0003/1", RequestVerdict::Rejected},
        // Exact match only: a listed id with more or less around it is another id.
        AcceptanceCase{"PrefixOfListed", kTwoListed, "ca-app-0001/4", RequestVerdict::Rejected},
        AcceptanceCase{"ListedWithSpace", kTwoListed, "ca-app-0001/42 ", RequestVerdict::Rejected},
        // An empty list (a file with no ids) accepts nothing, unlike no list at all.
        AcceptanceCase{"EmptyList", std::vector<std::string>{}, "whatever-id", RequestVerdict::Rejected}),
    [](const ::testing::TestParamInfo<AcceptanceCase>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace ys::adnet
