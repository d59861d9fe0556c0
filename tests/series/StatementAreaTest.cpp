// The lines that a statement takes in the player's statement area at 100 %.
#include "StatementArea.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace zolte::test {
namespace {

struct AreaCase {
    const char *name;
    std::vector<std::string> lines;
    int areaLines;
};

void PrintTo(const AreaCase &row, std::ostream *out) {
    *out << row.name;
}

const std::string kFull(kStatementAreaColumns, 'a');

class StatementAreaTest : public testing::TestWithParam<AreaCase> {};

TEST_P(StatementAreaTest, CountsWrappedLines) {
    EXPECT_EQ(StatementAreaLineCount(GetParam().lines), GetParam().areaLines);
}

INSTANTIATE_TEST_SUITE_P(
    Statements, StatementAreaTest,
    testing::Values(AreaCase{"None", {}, 0}, AreaCase{"EmptyLineTakesOne", {""}, 1},
                    AreaCase{"ShortLines", {"Trois amis.", "", "Combien ?"}, 3},
                    AreaCase{"FullLine", {kFull}, 1},
                    AreaCase{"OneCharacterMore", {kFull + "b"}, 2},
                    AreaCase{"WrapsAtTheLastBlank", {"aa " + kFull}, 2},
                    AreaCase{"BlankAtTheEdgeWraps", {kFull + " b"}, 2},
                    AreaCase{"LongWordIsCut", {std::string(3 * kStatementAreaColumns + 1, 'm')}, 4},
                    AreaCase{"TwoHundredCharacters",
                             {std::string(199, 'x').replace(50, 1, " ").replace(120, 1, " ")},
                             5}),
    [](const testing::TestParamInfo<AreaCase> &paramInfo) { return paramInfo.param.name; });

} // namespace
} // namespace zolte::test
