// The fields of a drawn exercise's texts, and the school notation of the numbers that they write.
#include "DrawnNumberText.h"
#include "NumberFields.h"

#include <formix.h>

#include <gtest/gtest.h>

namespace zolte::test {
namespace {

// The library's own reading of a number, so that the values are the six-byte reals it holds.
Real6 Value(const char *formula) {
    // The text is computed by CALC rather than converted from a C++ double, so a row such as 10/3
    // carries the library's own precision into the notation.
    const CountedString text = FormixString(formula);
    FormixBool error = 0;
    const Real6 value = CALC(&text, &error);
    EXPECT_EQ(error, 0) << formula;
    return value;
}

struct NumberCase {
    const char *name;
    const char *formula;
    // With no value, the number is written with the decimals it needs, so 2.50 gives "2,5"; with 2
    // it is padded or rounded to two, so 12 gives "12,00".
    std::optional<int> decimals;
    // No text means that the number is too large to write.
    std::optional<std::string> text;
    friend void PrintTo(const NumberCase &row, std::ostream *os) { *os << row.name; }
};

// Groups of three start at five digits: "1500" but "12 500". A half rounds up, 2.5 to "3", and a
// negative number that rounds to zero loses its sign, so -0.3 gives "0". The last two rows hold
// both sides of the limit: 99999999999 is written, and 10^11, one more, is not.
const NumberCase kNumbers[] = {
    {"Whole", "48", std::nullopt, "48"},
    {"DecimalComma", "7.5", std::nullopt, "7,5"},
    {"NoTrailingZeros", "2.50", std::nullopt, "2,5"},
    {"FourDigitsUngrouped", "1500", std::nullopt, "1500"},
    {"FiveDigitsGrouped", "12500", std::nullopt, "12 500"},
    {"SixDigitsGrouped", "250000", std::nullopt, "250 000"},
    {"SevenDigitsWithDecimals", "1234567.25", std::nullopt, "1 234 567,25"},
    {"Negative", "-12500", std::nullopt, "-12 500"},
    {"AsTheSheetRounds", "10/3", std::nullopt, "3,33333333"},
    {"TwoDecimalsPadded", "7.5", 2, "7,50"},
    {"TwoDecimalsOfWhole", "12", 2, "12,00"},
    {"TwoDecimalsRounded", "2/3", 2, "0,67"},
    {"NoDecimalsRounded", "2.5", 0, "3"},
    {"NegativeRoundedToZero", "-0.3", 0, "0"},
    {"NegativeTinyWithDecimals", "-0.004", 2, "0,00"},
    {"ZeroWithDecimals", "0", 2, "0,00"},
    {"TinyIsZero", "1/10^12", std::nullopt, "0"},
    {"TooLarge", "10^11", std::nullopt, std::nullopt},
    {"LargestWritten", "99999999999", std::nullopt, "99 999 999 999"},
};

class NumberTextTest : public testing::TestWithParam<NumberCase> {};

TEST_P(NumberTextTest, WritesSchoolNotation) {
    const NumberCase &row = GetParam();
    // Comparing the optionals covers both outcomes, a text and a refusal, in one check.
    EXPECT_EQ(DrawnNumberText(Value(row.formula), row.decimals), row.text);
}

INSTANTIATE_TEST_SUITE_P(Values, NumberTextTest, testing::ValuesIn(kNumbers),
                         [](const auto &paramInfo) { return std::string(paramInfo.param.name); });

struct FieldCase {
    const char *name;
    const char *text;
    // Runs in step with decimals: the entries at one index describe the same field.
    std::vector<std::string> formulas;
    std::vector<std::optional<int>> decimals;
    // Offsets of the opening braces that start no field: in "{} et { }" they are 0 and 6.
    std::vector<size_t> strayBraces;
    friend void PrintTo(const FieldCase &row, std::ostream *os) { *os << row.name; }
};

// A colon sets the decimals only when a single digit follows it, so {a:12} is all formula. In "{a
// {b}" the second brace makes the first one stray and starts the field b. A closing brace alone is
// not reported.
const FieldCase kFields[] = {
    {"Name", "{q}", {"q"}, {std::nullopt}, {}},
    {"Formula", "il reste {t - n*q} images", {"t - n*q"}, {std::nullopt}, {}},
    {"Decimals", "{prix:2} \x80", {"prix"}, {2}, {}},
    {"DecimalsAfterBlanks", "{ prix * 3 :0}", {"prix * 3"}, {0}, {}},
    {"TwoFields", "{a} et {b:1}", {"a", "b"}, {std::nullopt, 1}, {}},
    {"ColonWithoutDigitIsTheFormula", "{a:b}", {"a:b"}, {std::nullopt}, {}},
    {"TwoDigitsAreTheFormula", "{a:12}", {"a:12"}, {std::nullopt}, {}},
    {"NoClosingBrace", "{a et la suite", {}, {}, {0}},
    {"OpenedAgainBeforeClosing", "{a {b}", {"b"}, {std::nullopt}, {0}},
    {"Empty", "{} et { }", {}, {}, {0, 6}},
    {"DecimalsOnly", "{:2}", {}, {}, {0}},
    {"LoneClosingBrace", "a } b", {}, {}, {}},
};

class FieldScanTest : public testing::TestWithParam<FieldCase> {};

TEST_P(FieldScanTest, FindsFieldsAndStrayBraces) {
    const FieldCase &row = GetParam();
    const FieldScan scan = ScanNumberFields(row.text);
    std::vector<std::string> formulas;
    std::vector<std::optional<int>> decimals;
    for (const NumberField &field : scan.fields) {
        formulas.push_back(field.formula);
        decimals.push_back(field.decimals);
        // A field covers its braces, and end is one past the closing one: {q} at the start of a
        // text runs from 0 to 3.
        EXPECT_EQ(row.text[field.begin], '{');
        EXPECT_EQ(row.text[field.end - 1], '}');
    }
    EXPECT_EQ(formulas, row.formulas);
    EXPECT_EQ(decimals, row.decimals);
    EXPECT_EQ(scan.strayBraces, row.strayBraces);
}

INSTANTIATE_TEST_SUITE_P(Texts, FieldScanTest, testing::ValuesIn(kFields),
                         [](const auto &paramInfo) { return std::string(paramInfo.param.name); });

} // namespace
} // namespace zolte::test
