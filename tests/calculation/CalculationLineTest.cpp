// Lines as typed and the texts that the calculation line gives back, with the sheet's options
// and with the command's, on a fresh line (REP = 0) computed by the real library.
#include "CalculationLine.h"
#include "LibraryText.h"
#include "Utf8Text.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace zolte {
namespace {

// Each row of the table is answered twice, once with the sheet's options and once with the
// command's, and each mode has its own expected columns: the sheet gives back the line, the
// command only the result or the failure. A CalculationLine carries REP from one line to the next,
// so the preparing lines, the row's own line and the closing REP= go through one object in that
// order. The tests after the table cover what it leaves out: the angle unit, the number of
// decimals and the error text kept after a failure.
std::string Utf8(const std::u32string &text) {
    return EncodeUtf8(text);
}

// Rows are filled by position, so a new field in the middle shifts every row. The last field has a
// default, which lets rows omit it; since empty means "as rep", a row cannot expect an empty REP
// from the command alone.
struct LineRow {
    const char *name;
    std::vector<std::string> before; // lines answered first, in UTF-8
    std::string typed;
    // Decides two checks: where it equals typed, the sheet's outcome must also be Unchanged.
    std::string sheetLine;     // what the sheet writes back
    std::string commandAnswer; // what the command writes
    // Holds for the command only. For "1/0=2" the command fails, while the sheet leaves the line
    // as it is.
    bool commandFails;
    // Compared as text, so the decimal sign and leading blanks count: "0,625" and "0.625" are
    // different results.
    std::string rep; // the value of REP afterwards, as REP= gives it
    // REP after the command, where it computed what the sheet did not; empty: as rep.
    std::string commandRep = {};
};

// GoogleTest finds this function through the row's namespace, so it must stay beside LineRow.
void PrintTo(const LineRow &row, std::ostream *out) {
    *out << row.name;
}

// 126 times "0+" makes 252 characters and "10/3=" adds 5, so the line has 257, two above the limit
// of 255.
const std::string kTooLongSum = [] {
    std::string sum;
    for (int term = 0; term < 126; ++term) {
        sum += "0+";
    }
    return sum + "10/3=";
}();
// Starts with a blank because it is appended to the line. The sheet keeps the whole line before
// it; the command shows the first 20 characters and "…".
const std::string kTooLong = " !! Ligne trop longue (255 caractères au plus).";

const LineRow kLineRows[] = {
    // The library's own notation.
    {"Sum", {}, "3 + 4 =", "3 + 4=7", "7", false, "7"},
    {"RepBuildsOnLastResult", {"3+4="}, "REP * 2 =", "REP * 2=14", "14", false, "14"},
    {"BlanksAfterEquals", {}, "3 + 4 =   ", "3 + 4=7", "7", false, "7"},
    {"Scientific",
     {},
     "10^12=",
     "10^12= 1.0000000000E+12",
     " 1.0000000000E+12",
     false,
     " 1.0000000000E+12"},
    {"FailureSetsRep",
     {"5="},
     "1/0=",
     "1/0 !! Division par zéro.",
     "1/0 !! Division par zéro.",
     true,
     "0"},
    {"LoneEquals", {}, "=", " !! Pas de calcul à faire.", " !! Pas de calcul à faire.", true, "0"},
    {"TimesXBetweenNumbers", {"5="}, "3 x 4 =", "3 x 4=12", "12", false, "12"},
    {"TimesXWithoutBlanks", {}, "3x4=", "3x4=12", "12", false, "12"},
    {"CapitalTimesXAfterADecimal", {}, "12,5 X 2=", "12,5 X 2=25", "25", false, "25"},
    {"UnknownXBeforeASign", {"5="}, "2x+1=", "2x+1", "2x+1", false, "5"},
    {"UnknownXAfterAProduct", {"5="}, "2x3x=", "2x3x", "2x3x", false, "5"},
    {"CapitalXInName", {"5="}, "EXP(1) =", "EXP(1)", "EXP(1)", false, "5"},
    {"EqualityTrue", {"5="}, "2+2=4", "2+2=4 VRAI", "VRAI", false, "5"},
    {"EqualityFalse", {}, "2+2=5", "2+2=5 FAUX", "FAUX", false, "0"},
    {"EqualityWithinTolerance", {}, "1/3=0.33333333", "1/3=0.33333333 VRAI", "VRAI", false, "0"},
    {"EqualityBeyondTolerance", {}, "1/3=0.3333333", "1/3=0.3333333 FAUX", "FAUX", false, "0"},
    {"MarkAfterTrailingBlanks", {}, "2+2=4   ", "2+2=4    VRAI", "VRAI", false, "0"},
    // The two options: a failing side is named, a line without "=" is computed.
    {"LeftSideFails", {"5="}, "1/0=2", "1/0=2", "1/0 !! Division par zéro.", true, "5"},
    {"RightSideFails", {"5="}, "2=1/0", "2=1/0", "1/0 !! Division par zéro.", true, "5"},
    {"SecondEqualsNeverReported", {"5="}, "2+2=4=", "2+2=4=", "2+2=4=", false, "5"},
    {"WithoutEquals", {"5="}, "6*7", "6*7", "42", false, "5", "42"},
    {"WithoutEqualsLetterXComputed", {}, "EXP(0)", "EXP(0)", "1", false, "0", "1"},
    {"EmptyLine", {}, "", "", "", false, "0"},
    {"Blanks", {}, "   ", "   ", "", false, "0"},
    // French school notation, only where the library's notation fails.
    {"DecimalComma", {}, "2,35+1,40=", "2,35+1,40=3,75", "3,75", false, "3,75"},
    {"DecimalCommaInScientific",
     {},
     "10^12,5=",
     "10^12,5= 3,1622776602E+12",
     " 3,1622776602E+12",
     false,
     " 3,1622776602E+12"},
    {"DecimalCommaEquality", {}, "2,5*2=5,0", "2,5*2=5,0 VRAI", "VRAI", false, "0"},
    {"ColonDivides", {}, "84:7=", "84:7=12", "12", false, "12"},
    {"DivisionSignDivides", {}, "84÷7=", "84÷7=12", "12", false, "12"},
    {"TimesSignMultiplies", {}, "3×4=", "3×4=12", "12", false, "12"},
    {"CommaBetweenArgumentsKept", {}, "ARRONDI(2,35)=", "ARRONDI(2,35)=2", "2", false, "2"},
    {"CommaWithPointIsNoDecimal",
     {"5="},
     "2.5+1,5=",
     "2.5+1,5 !! Mot inconnu.",
     "2.5+1,5 !! Mot inconnu.",
     true,
     "0"},
    {"CommaNotBetweenDigits",
     {"5="},
     "2,+1=",
     "2,+1 !! Mot inconnu.",
     "2,+1 !! Mot inconnu.",
     true,
     "0"},
    // A school line that fails gives the failure of its school reading, as its library form does.
    {"SchoolDecimalDividedByZero",
     {"5="},
     "1,5:0=",
     "1,5:0 !! Division par zéro.",
     "1,5:0 !! Division par zéro.",
     true,
     "0"},
    {"ColonDividedByZero",
     {"5="},
     "100:0=",
     "100:0 !! Division par zéro.",
     "100:0 !! Division par zéro.",
     true,
     "0"},
    {"DivisionSignByZero",
     {"5="},
     "10÷0=",
     "10÷0 !! Division par zéro.",
     "10÷0 !! Division par zéro.",
     true,
     "0"},
    {"RepColonZero",
     {"5="},
     "REP:0=",
     "REP:0 !! Division par zéro.",
     "REP:0 !! Division par zéro.",
     true,
     "0"},
    {"RootOfANegativeDecimal",
     {"5="},
     "RAC(-2,5)=",
     "RAC(-2,5) !! Opération non valide.",
     "RAC(-2,5) !! Opération non valide.",
     true,
     "0"},
    {"DecimalCommaMissingTerm",
     {"5="},
     "2,5+=",
     "2,5+ !! Expression attendue.",
     "2,5+ !! Expression attendue.",
     true,
     "0"},
    {"SchoolEqualitySideFails", {"5="}, "7:0=2", "7:0=2", "7:0 !! Division par zéro.", true, "5"},
    {"SchoolEqualityRightSideFails",
     {"5="},
     "2=1,5×",
     "2=1,5×",
     "1,5× !! Expression attendue.",
     true,
     "5"},
    {"LetterXBeforeNotation", {"5="}, "3×x=", "3×x", "3×x", false, "5"},
    {"RepKeepsSchoolValue", {"2,5*2="}, "REP+0,5=", "REP+0,5=5,5", "5,5", false, "5,5"},
    {"ColonAnswersWithAComma", {}, "10:4=", "10:4=2,5", "2,5", false, "2,5"},
    {"ColonOddHalf", {}, "15:2=", "15:2=7,5", "7,5", false, "7,5"},
    {"RepAfterASchoolLine", {"10:4="}, "REP/4=", "REP/4=0,625", "0,625", false, "0,625"},
    {"RepAfterALibraryLine", {"10/4="}, "REP/4=", "REP/4=0.625", "0.625", false, "0.625"},
    {"PointAfterASchoolLine", {"10:4="}, "REP+0.25=", "REP+0.25=2.75", "2.75", false, "2.75"},
    {"LineWithoutRepAfterASchoolLine", {"10:4="}, "1/8=", "1/8=0.125", "0.125", false, "0.125"},
    {"EnDashIsMinus", {}, "7,5–2=", "7,5–2=5,5", "5,5", false, "5,5"},
    {"MinusSignIsMinus", {}, "7−2,5=", "7−2,5=4,5", "4,5", false, "4,5"},
    {"MinusSignBeforeANumber", {}, "−3:2=", "−3:2=-1,5", "-1,5", false, "-1,5"},
    {"MinusSignEquality", {}, "2−3=−1", "2−3=−1 VRAI", "VRAI", false, "0"},
    // Thousands written the French way are one number.
    {"ThousandsGroup", {}, "1 000+1=", "1 000+1=1001", "1001", false, "1001"},
    {"ThousandsWithBlanksAround", {}, "2 500 + 500 =", "2 500 + 500=3000", "3000", false, "3000"},
    {"ThousandsWithADecimalComma",
     {},
     "12 500,5=",
     "12 500,5=12500,5",
     "12500,5",
     false,
     "12500,5"},
    {"MillionInGroups", {}, "1 000 000/8=", "1 000 000/8=125000", "125000", false, "125000"},
    {"ThousandsDivisionAnswersWithAComma",
     {},
     "1 000/3=",
     "1 000/3=333,33333333",
     "333,33333333",
     false,
     "333,33333333"},
    {"ThousandsEquality", {}, "1 000=1000", "1 000=1000 VRAI", "VRAI", false, "0"},
    {"ImplicitProductKept", {}, "7 8=", "7 8=56", "56", false, "56"},
    {"FourDigitsAreNoGroup", {}, "1500 000=", "1500 000=0", "0", false, "0"},
    {"TwoDigitsAreNoGroup", {}, "1 00=", "1 00=0", "0", false, "0"},
    {"GroupAfterADecimalIsAProduct", {}, "1.5 000=", "1.5 000=0", "0", false, "0"},
    // Lines the library cannot read whole.
    {"TooLong",
     {"5="},
     kTooLongSum,
     kTooLongSum + kTooLong,
     kTooLongSum.substr(0, 20) + "…" + kTooLong,
     true,
     "5"},
    {"LongOnlyByTrailingBlanks",
     {},
     "2+2=4" + std::string(300, ' '),
     "2+2=4" + std::string(300, ' ') + " VRAI",
     "VRAI",
     false,
     "0"},
};

class CalculationLineTest : public testing::TestWithParam<LineRow> {
  protected:
    // The row's line answered after the lines before it; then REP's value.
    static LineAnswer AnswerRow(CalculationLine &line, const LineRow &row, std::string &rep) {
        // These answers are dropped; only the state they leave matters. After "10:4=", REP/4=
        // answers 0,625, but after "10/4=" it answers 0.625, so the notation of the earlier line
        // carries over with its value.
        for (const std::string &before : row.before) {
            line.Answer(DecodeUtf8(before));
        }
        LineAnswer answer = line.Answer(DecodeUtf8(row.typed));
        // Asked last, because REP= is itself a line answered by the same object and must see what
        // the row's line left.
        const LineAnswer repAnswer = line.Answer(U"REP=");
        rep = Utf8(repAnswer.answer);
        return answer;
    }
};

TEST_P(CalculationLineTest, SheetWritesBack) {
    const LineRow &row = GetParam();
    CalculationLine line(kSheetLineOptions, AngleUnit::Degrees);
    std::string rep;
    const LineAnswer answer = AnswerRow(line, row, rep);
    EXPECT_EQ(Utf8(answer.line), row.sheetLine);
    // Checked in both directions. "2x+1=" comes back as "2x+1", so losing its "=" already counts
    // as a change, even though nothing was computed.
    EXPECT_EQ(answer.outcome == LineOutcome::Unchanged, row.sheetLine == row.typed);
    EXPECT_EQ(rep, row.rep);
}

TEST_P(CalculationLineTest, CommandAnswers) {
    const LineRow &row = GetParam();
    CalculationLine line(kCommandLineOptions, AngleUnit::Degrees);
    std::string rep;
    const LineAnswer answer = AnswerRow(line, row, rep);
    // A failure names only the side that failed: "1/0=2" gives "1/0 !! Division par zéro.",
    // without the "=2".
    EXPECT_EQ(Utf8(answer.answer), row.commandAnswer);
    // A false equality is not a failure: "2+2=5" answers FAUX and commandFails stays false.
    EXPECT_EQ(answer.outcome == LineOutcome::Failed, row.commandFails);
    // "6*7" without "=" shows why the two modes may differ: the sheet leaves REP at 5, the command
    // sets it to 42.
    EXPECT_EQ(rep, row.commandRep.empty() ? row.rep : row.commandRep);
}

// Row names become test names, so they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Lines, CalculationLineTest, testing::ValuesIn(kLineRows),
                         [](const auto &paramInfo) { return std::string(paramInfo.param.name); });

TEST(CalculationLineAngles, DegreesOrRadians) {
    {
        // The block ends this line's life before the one in radians is made.
        CalculationLine degrees(kSheetLineOptions, AngleUnit::Degrees);
        EXPECT_EQ(Utf8(degrees.Answer(U"SIN(30)=").line), "SIN(30)=0.5");
    }
    // The sine of 30 radians is about -0.98803, which the last argument, 3, shortens to -0.988.
    CalculationLine radians(kCommandLineOptions, AngleUnit::Radians, 3);
    EXPECT_EQ(Utf8(radians.Answer(U"SIN(30)=").answer), "-0.988");
    // The call names no line, so the mode it sets lies outside the object above; resetting it
    // keeps this test from affecting later ones in the same process.
    MODERADIAN(0);
}

TEST(CalculationLineFormula, FailureMessageIsKept) {
    CalculationLine line(kSheetLineOptions, AngleUnit::Degrees);
    // Stops the test here if the line has no formula, before its error text is read.
    ASSERT_NE(line.Formula(), 0);
    // The sheet gives this line back unchanged, so the written text shows no reason; ErrorText
    // must still hold it.
    line.Answer(U"2=1/0");
    EXPECT_EQ(FromLibraryText(line.ErrorText()), U"Division par zéro.");
    // A failing first reading followed by a failing school reading keeps the school message.
    line.Answer(U"1,5+=");
    // The message fits 1,5 read as a decimal with a term missing after "+". A comma that cannot be
    // read as a decimal gives "Mot inconnu." instead, as in the row for "2,+1=".
    EXPECT_EQ(FromLibraryText(line.ErrorText()), U"Expression attendue.");
}

} // namespace
} // namespace zolte
