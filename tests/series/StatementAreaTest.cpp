// The lines that a statement takes in the player's statement area at 100 %, and whether a
// theme shows whole in the theme label.
#include "StatementArea.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace zolte::test {
namespace {

// areaLines counts the lines after wrapping, so it can be greater than the number of statement
// lines.
struct AreaCase {
    const char *name;
    std::vector<std::string> lines;
    int areaLines;
};

void PrintTo(const AreaCase &row, std::ostream *out) {
    *out << row.name;
}

// Exactly as many characters as one line of the area holds, so a single one more has to wrap.
const std::string kFull(kStatementAreaColumns, 'a');

class StatementAreaTest : public testing::TestWithParam<AreaCase> {};

TEST_P(StatementAreaTest, CountsWrappedLines) {
    EXPECT_EQ(StatementAreaLineCount(GetParam().lines), GetParam().areaLines);
}

// Wrapping goes back to the last blank: "aa" stands alone on its line because the full word after
// it needs a line of its own. A blank just past the edge ends the line without taking one. A word
// longer than a line is cut, so three full lines and one letter take 4. The last row has words of
// 50, 69 and 78 characters; five lines for three words are possible only if words are cut.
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

struct ThemeCase {
    const char *name;
    std::string theme; // Windows-1252
    bool showsWhole;
};

void PrintTo(const ThemeCase &row, std::ostream *out) {
    *out << row.name;
}

class ThemeLabelTest : public testing::TestWithParam<ThemeCase> {};

TEST_P(ThemeLabelTest, ShowsWholeWhenItsWidthFitsTheRoom) {
    // The label's prefix is measured together with the theme, so it uses up part of the room, and
    // the row without a theme still measures the prefix.
    EXPECT_EQ(ThemeLabelShowsWhole("Th\xE8me : " + GetParam().theme), GetParam().showsWhole);
}

// The width counts, not the characters: narrow letters go further than wide ones.
INSTANTIATE_TEST_SUITE_P(
    Themes, ThemeLabelTest,
    testing::Values(ThemeCase{"Short", "Partages", true},
                    ThemeCase{"JustShort", "P\xE9rim\xE8tre du jardin", true},
                    ThemeCase{"Long", "Les fractions de la pizza", false},
                    ThemeCase{"ThirtyFiveNarrowLetters", std::string(35, 'i'), true},
                    ThemeCase{"FortyNarrowLetters", std::string(40, 'i'), false},
                    ThemeCase{"TwelveWideLetters", std::string(12, 'W'), false},
                    ThemeCase{"Empty", "", true}),
    [](const testing::TestParamInfo<ThemeCase> &paramInfo) { return paramInfo.param.name; });

TEST(TextWidthTest, AddsTheAdvancesOfItsCharacters) {
    EXPECT_EQ(TextWidthAt100(""), 0);
    // Widths simply add up, with no kerning between neighbouring letters.
    EXPECT_DOUBLE_EQ(TextWidthAt100("ab"), TextWidthAt100("a") + TextWidthAt100("b"));
    // Guards against a measure that gives each character the same width, which would still pass
    // the sum above.
    EXPECT_GT(TextWidthAt100("W"), 2 * TextWidthAt100("i"));
    // An accented letter as wide as its plain one.
    EXPECT_DOUBLE_EQ(TextWidthAt100("\xE9"), TextWidthAt100("e"));
}

} // namespace
} // namespace zolte::test
