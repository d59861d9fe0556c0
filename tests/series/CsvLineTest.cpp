// CSV cells that a spreadsheet would run as formulas are written as texts, in every CSV line
// that the programs write, and the journal reads its names back as they were.
#include "CsvLine.h"
#include "SeriesJournal.h"

#include <gtest/gtest.h>

namespace zolte {
namespace {

struct CellCase {
    std::string name;
    std::string cell;
    std::string written; // the line of the cell and a second cell "b", separator ';'
};

void PrintTo(const CellCase &row, std::ostream *out) {
    *out << row.name;
}

const CellCase kCellCases[] = {
    {"EqualsSign", "=1+1", "'=1+1;b"},
    {"PlusSign", "+33 6 12", "'+33 6 12;b"},
    {"MinusSign", "-2+3", "'-2+3;b"},
    {"AtSign", "@SUM(A1)", "'@SUM(A1);b"},
    {"Tab", "\t=1", "'\t=1;b"},
    {"CarriageReturn", "\r=1", "\"'\r=1\";b"},
    {"FormulaWithSeparatorAndQuotes", "=HYPERLINK(\"http://x\";\"y\")",
     "\"'=HYPERLINK(\"\"http://x\"\";\"\"y\"\")\";b"},
    {"SignInsideIsKept", "a=b-c", "a=b-c;b"},
    {"PlainName", "Marie", "Marie;b"},
    {"Empty", "", ";b"},
    {"ApostropheFirstIsKept", "'=x", "'=x;b"},
};

class SpreadsheetSafeCellTest : public testing::TestWithParam<CellCase> {};

TEST_P(SpreadsheetSafeCellTest, LineHoldsTheCellAsAText) {
    const CellCase &row = GetParam();
    EXPECT_EQ(JoinCsvLine({row.cell, "b"}, ';'), row.written);
}

INSTANTIATE_TEST_SUITE_P(Rows, SpreadsheetSafeCellTest, testing::ValuesIn(kCellCases),
                         [](const auto &paramInfo) { return paramInfo.param.name; });

// The journal is such a CSV text: its names come back from it as they were written.
TEST(JournalNamesTest, ComeBackAsTheyWereWritten) {
    for (const std::string name :
         {"=1+1", "+33", "-2", "@SUM(A1)", "=HYPERLINK(\"a\";\"b\")", "a=b", "exocalc.dat"}) {
        SCOPED_TRACE(name);
        const JournalEntry entry{"2024-06-01T10:00:00+02:00", name, name, 80, 10, 6, 2, 1, 300};
        const std::string line = JournalLine(entry);
        const bool formula = std::string("=+-@").find(name[0]) != std::string::npos;
        EXPECT_EQ(line.find(";" + name) == std::string::npos, formula) << line;
        const std::optional<JournalEntry> read = ParseJournalLine(line);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->problemFile, name);
        EXPECT_EQ(read->program, name);
    }
}

} // namespace
} // namespace zolte
