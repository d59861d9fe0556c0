// The installed formix calculator, run as a teacher would run it, from a folder of its own and
// with no help from the environment to find the library.
#include "Process.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

namespace fs = std::filesystem;

namespace {

// The full path makes sure that the installed program runs, not another one found through PATH.
const fs::path kCalculator = fs::path(INSTALL_ROOT) / "bin/formix";

// One run of the calculator: what it is given and what it must answer. Both outputs and the exit
// status are compared in full, so a row also fixes what must not appear.
struct CliCase {
    const char *name;
    // Passed in order after the program's name, options and lines alike, without a shell. Blanks
    // and signs such as "*" therefore reach the calculator as written.
    std::vector<std::string> arguments;
    std::string input; // standard input, read when no calculation is given
    // Failures of a line belong here, after "!!", in step with the answers around them.
    std::string out;
    // Filled just for a refused command line, in which case standard output stays empty.
    std::string err;
    // 0 when no line failed, 1 when at least one did, even if later lines succeeded, and 2 when
    // the command line was refused. An equality that is false or a line left as typed is no
    // failure and keeps 0.
    int status;
};

// Rows show by name in the test list.
void PrintTo(const CliCase &row, std::ostream *out) {
    *out << row.name;
}

// Shared by the rows where the number of decimals is out of range, not a number or absent, so they
// must all give the same text. It stands above the table because the rows copy it while the file's
// objects are initialized in order.
const std::string kBadDecimals =
    "formix : --decimales attend un nombre entier de 0 à 255.\nVoir « formix --help ».\n";

// REP carries the last result to the next line or argument: 42, then REP+1 gives 43. A failed line
// sets it back to 0, so REP+1 then gives 1, while an equality or an uncomputed line leaves it
// alone. Equality allows a small gap: 1/3 is about 3.3e-9 from 0.33333333, which passes, and
// 3.3e-8 from 0.3333333, which does not. A line may have 255 characters, not counting blanks at
// its end; a longer one is refused and echoed as its first 20 characters and "…".
const std::vector<CliCase> kCases = {
    // Lines on the command line, one an argument.
    {"SumWithEquals", {"2+3="}, "", "5\n", "", 0},
    {"ProductWithoutEquals", {"RAC(2)*3"}, "", "4.24264069\n", "", 0},
    {"RepeatingDecimals", {"10/3="}, "", "3.33333333\n", "", 0},
    {"NegativeLeadingMinus", {"-3*2="}, "", "-6\n", "", 0},
    {"ArgumentsAreLines", {"6*7=", "REP+1="}, "", "42\n43\n", "", 0},
    {"EachWordIsItsOwnLine",
     {"6", "*", "7", "="},
     "",
     "6\n* !! Mot inconnu.\n7\n !! Pas de calcul à faire.\n",
     "",
     1},
    {"TrailingBlanks", {"2 + 3 =   "}, "", "5\n", "", 0},
    {"ScientificKeepsItsBlank", {"10^12="}, "", " 1.0000000000E+12\n", "", 0},
    {"TinyRoundsToZero", {"1/10^9="}, "", "0\n", "", 0},
    {"DegreesByDefault", {"SIN(30)="}, "", "0.5\n", "", 0},
    {"Radians", {"--radians", "SIN(30)="}, "", "-0.98803162\n", "", 0},
    {"TwoDecimals", {"--decimales", "2", "2/3="}, "", "0.67\n", "", 0},
    {"NoDecimals", {"--decimales=0", "2.5="}, "", "3\n", "", 0},
    {"OptionsEnd", {"--", "-2-3="}, "", "-5\n", "", 0},
    {"EqualityTrue", {"2+2=4"}, "", "VRAI\n", "", 0},
    {"EqualityFalse", {"2+2=5"}, "", "FAUX\n", "", 0},
    {"EqualityWithinTolerance", {"1/3=0.33333333"}, "", "VRAI\n", "", 0},
    {"EqualityBeyondTolerance", {"1/3=0.3333333"}, "", "FAUX\n", "", 0},
    {"UnknownXNotComputed", {"2x+1 ="}, "", "2x+1\n", "", 0},
    {"TimesXBetweenNumbers", {"3 x 4 =", "12,5 X 2="}, "", "12\n25\n", "", 0},
    {"FrenchThousands", {"1 000+1=", "2 500 + 500 ="}, "", "1001\n3000\n", "", 0},
    {"SchoolLineAnswersWithAComma",
     {},
     "10:4=\nREP/4=\n15\u22122,5=\n",
     "2,5\n0,625\n12,5\n",
     "",
     0},
    {"XWithoutEqualsComputed", {"EXP(1)"}, "", "2.71828183\n", "", 0},
    {"DivisionByZero", {"1/0="}, "", "1/0 !! Division par zéro.\n", "", 1},
    {"MissingOperand", {"2+="}, "", "2+ !! Expression attendue.\n", "", 1},
    {"NothingToCompute", {"="}, "", " !! Pas de calcul à faire.\n", "", 1},
    {"UnknownXInFunctionName", {"EXP(1)="}, "", "EXP(1)\n", "", 0},
    {"AccentedInputEchoedAsTyped", {"é+1="}, "", "é+1 !! Mot inconnu.\n", "", 1},
    {"BrokenUtf8ShownReplaced", {}, "\xFF+1=\n", "\uFFFD+1 !! Mot inconnu.\n", "", 1},
    {"EqualitySideFails", {"1/0=2"}, "", "1/0 !! Division par zéro.\n", "", 1},
    {"EqualityRightSideFails", {"2=1/0"}, "", "1/0 !! Division par zéro.\n", "", 1},
    // The right side of a second "=" can never compute: the sheet leaves the line as typed.
    {"SecondEqualsAsTheSheet", {"2+2=4="}, "", "2+2=4=\n", "", 0},
    {"BlankCalculation", {"   "}, "", "\n", "", 0},
    // Control characters of a line come back escaped, never raw to the terminal; an argument
    // that holds a line break stays one line and gets one answer.
    {"EscapeInArgumentEscaped", {"\x1b[31m5="}, "", "\\x1b[31m5 !! Mot inconnu.\n", "", 1},
    {"LineBreakInArgumentOneAnswer", {"2*\n3="}, "", "2*\\x0a3 !! Mot inconnu.\n", "", 1},
    {"LineBreakInArgumentLeftAsTyped", {"1+1=\n2+2="}, "", "1+1=\\x0a2+2=\n", "", 0},

    // French school notation, for lines that the library's own notation cannot compute.
    {"DecimalComma", {"2,35+1,40="}, "", "3,75\n", "", 0},
    {"DecimalCommaEquality", {"2,5*2=5,0"}, "", "VRAI\n", "", 0},
    {"ColonDivides", {"84:7="}, "", "12\n", "", 0},
    {"DivisionSignDivides", {"84÷7="}, "", "12\n", "", 0},
    {"TimesSignMultiplies", {"3×4="}, "", "12\n", "", 0},
    {"CommaWithPointIsNoDecimal", {"2.5+1,5="}, "", "2.5+1,5 !! Mot inconnu.\n", "", 1},
    {"ColonDividedByZero", {"100:0="}, "", "100:0 !! Division par zéro.\n", "", 1},
    {"DivisionSignByZero", {"10÷0="}, "", "10÷0 !! Division par zéro.\n", "", 1},
    {"RepColonZero", {}, "5=\nREP:0=\n", "5\nREP:0 !! Division par zéro.\n", "", 1},
    {"RootOfANegativeDecimal", {"RAC(-2,5)="}, "", "RAC(-2,5) !! Opération non valide.\n", "", 1},
    {"DecimalCommaMissingTerm", {"2,5+="}, "", "2,5+ !! Expression attendue.\n", "", 1},
    {"SchoolEqualitySideFails", {"5:0 = 1"}, "", "5:0 !! Division par zéro.\n", "", 1},
    {"LetterXStillCleanedUp", {"3×x="}, "", "3×x\n", "", 0},
    // Lines of standard input.
    {"RepAcrossLines", {}, "3 + 4 =\nREP * 2 =\n", "7\n14\n", "", 0},
    {"RepAfterFailure", {}, "5=\n1/0=\nREP+1=\n", "5\n1/0 !! Division par zéro.\n1\n", "", 1},
    {"RepKeepsSchoolValue", {}, "2,5*2=\nREP+0,5=\nREP*2=\n", "5\n5,5\n11\n", "", 0},
    {"OutputInStepWithInput",
     {},
     "1+1=\n1/0=\n\n2+2=5\n2+2=4=\n",
     "2\n1/0 !! Division par zéro.\n\nFAUX\n2+2=4=\n",
     "",
     1},
    {"EqualityKeepsRep", {}, "5=\n2+2=4\nREP=\n", "5\nVRAI\n5\n", "", 0},
    {"UnknownKeepsRep", {}, "5=\nx+1=\nREP=\n", "5\nx+1\n5\n", "", 0},
    {"CarriageReturns", {}, "3+4=\r\nREP=\r\n", "7\n7\n", "", 0},
    {"EmptyLinesGiveEmptyLines", {}, "\n   \n2=\n", "\n\n2\n", "", 0},
    {"LastLineUnterminated", {}, "2+3=", "5\n", "", 0},
    {"RadiansForEveryLine", {"--radians"}, "SIN(30)=\nCOS(0)=\n", "-0.98803162\n1\n", "", 0},
    {"NoInput", {}, "", "", "", 0},
    {"LineTooLong",
     {},
     std::string(256, '1') + "=\n2=\n",
     "11111111111111111111… !! Ligne trop longue (255 caractères au plus).\n2\n",
     "",
     1},
    {"ArgumentTooLong",
     {std::string(300, '2') + "="},
     "",
     "22222222222222222222… !! Ligne trop longue (255 caractères au plus).\n",
     "",
     1},
    // Read in pieces and refused without being kept whole.
    {"HugeLineRefused",
     {},
     std::string(20'000'000, '3') + "\r\n4=\n",
     "33333333333333333333… !! Ligne trop longue (255 caractères au plus).\n4\n",
     "",
     1},
    {"LongRunOfTrailingBlanksIgnored", {}, "1+1=" + std::string(100'000, ' ') + "\n", "2\n", "", 0},
    {"BlanksInsideLongLineCount",
     {},
     "1" + std::string(10'000, ' ') + "+1=\n",
     "1                   … !! Ligne trop longue (255 caractères au plus).\n",
     "",
     1},
    // The command line refused.
    {"DecimalsOutOfRange", {"--decimales", "256", "1="}, "", "", kBadDecimals, 2},
    {"DecimalsNotANumber", {"--decimales=deux", "1="}, "", "", kBadDecimals, 2},
    {"DecimalsMissing", {"--decimales"}, "", "", kBadDecimals, 2},
    {"UnknownOption",
     {"--degres", "1="},
     "",
     "",
     "formix : option inconnue : --degres\nVoir « formix --help ».\n",
     2},
};

// Rows are independent: each starts its own process, so REP and the options begin afresh.
class FormixCliTest : public testing::TestWithParam<CliCase> {};

TEST_P(FormixCliTest, Answers) {
    const CliCase &row = GetParam();
    // The calculator must find the installed library by itself.
    ProcessRequest request{
        {kCalculator.string()}, row.input, WORK_FOLDER, {{"LD_LIBRARY_PATH", ""}}};
    // The row's arguments go behind the program's path, which must stay first because it is the
    // command to start.
    request.command.insert(request.command.end(), row.arguments.begin(), row.arguments.end());
    const ProcessResult result = RunProcess(request);
    // The three checks do not stop at the first failure, so a wrong answer is shown along with its
    // error text and status.
    EXPECT_EQ(result.out, row.out) << Describe(request, result);
    EXPECT_EQ(result.err, row.err) << Describe(request, result);
    EXPECT_EQ(result.status, row.status) << Describe(request, result);
}

// The row's label names the test, so it has to be unique in the table and free of blanks and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Lines, FormixCliTest, testing::ValuesIn(kCases),
                         [](const auto &paramInfo) { return std::string(paramInfo.param.name); });

// The long and the short option must both give the help and succeed.
TEST(FormixCliHelpTest, HelpInFrench) {
    for (const char *option : {"--help", "-h"}) {
        SCOPED_TRACE(option);
        const ProcessRequest request{{kCalculator.string(), option}};
        const ProcessResult result = RunProcess(request);
        EXPECT_EQ(result.status, 0) << Describe(request, result);
        // Searching backwards from position 0 can match at the very start alone, so this checks
        // how the help begins without scanning the rest of it.
        EXPECT_EQ(result.out.rfind("Utilisation : formix", 0), 0u) << Describe(request, result);
        EXPECT_NE(result.out.find("--decimales N"), std::string::npos);
        EXPECT_NE(result.out.find("--radians"), std::string::npos);
    }
}

// Every example of the help, `formix "LINE"  écrit RESULT` or `(LINE= écrit RESULT)`, is what
// formix answers: the help cannot drift from the program.
TEST(FormixCliHelpTest, ExamplesAreWhatFormixWrites) {
    // The result is kept in a named variable because the matches below point into its text.
    const ProcessResult help = RunProcess(ProcessRequest{{kCalculator.string(), "--help"}});
    // Without the help there is nothing to compare, so the test ends here.
    ASSERT_EQ(help.status, 0);
    // Two forms are matched: groups 1 and 2 for the quoted command, 3 and 4 for the one in
    // parentheses. A result ends at the first blank, so an example in the help must have an answer
    // without blanks. The "re" delimiter is needed because the pattern itself contains a
    // parenthesis followed by a quote, which would end a plain raw string.
    const std::regex example(R"re(formix "([^"]+)"\s+écrit (\S+)|\((\S+=) écrit ([^)\s]+)\))re");
    std::size_t examples = 0;
    // The default-made iterator marks the end; the expression and the help text must both outlive
    // the loop.
    for (std::sregex_iterator it(help.out.begin(), help.out.end(), example), end; it != end; ++it) {
        const std::smatch &match = *it;
        // Just one of the two forms takes part in a match, and group 1 tells which. From (2+3=
        // écrit 5), for instance, the line is group 3, "2+3=", and the answer group 4, "5".
        const std::string line = match[1].matched ? match[1].str() : match[3].str();
        const std::string written = match[1].matched ? match[2].str() : match[4].str();
        SCOPED_TRACE(line + " -> " + written);
        ++examples;
        // Each example runs in a process of its own, so it must hold by itself and cannot build on
        // the REP of the one before.
        const ProcessRequest request{{kCalculator.string(), line}};
        const ProcessResult result = RunProcess(request);
        EXPECT_EQ(result.out, written + "\n") << Describe(request, result);
        EXPECT_EQ(result.status, 0) << Describe(request, result);
    }
    // If the help's wording changed and the pattern matched nothing, the loop would check nothing
    // and still pass; the count prevents that.
    EXPECT_NE(examples, 0u) << "the help shows no example:\n" << help.out;
}

} // namespace
