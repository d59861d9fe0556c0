// The names that the checks take for the library's built-in functions, whatever their case,
// against the library itself: a function's name without "(" is a parenthesis error to it, any
// other name a constant, a number or an unknown word.
#include "DrawCheck.h"

#include "formix.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct FunctionNameCase {
    const char *name;
    std::string word;
    bool function;
};

void PrintTo(const FunctionNameCase &row, std::ostream *out) {
    *out << row.name;
}

// Whether the library reads the word alone as a function that lacks its argument.
bool LibraryReadsAFunction(const std::string &word) {
    const CountedString text = FormixString(word.c_str());
    FormixBool error = 0;
    CALC(&text, &error);
    const CountedString message = GETCALCERRORMSG();
    return error != 0 && std::string(message.text, message.length) == "Erreur de parenth\xE8ses.";
}

class FormixFunctionNameTest : public testing::TestWithParam<FunctionNameCase> {};

TEST_P(FormixFunctionNameTest, IsAFunctionToTheLibrary) {
    const FunctionNameCase &row = GetParam();
    EXPECT_EQ(IsFormixFunctionName(row.word), row.function);
    EXPECT_EQ(LibraryReadsAFunction(row.word), row.function);
}

const FunctionNameCase kFunctionNameCases[] = {
    {"HyperbolicTangentInSmallLetters", "th", true},
    {"HyperbolicSine", "sh", true},
    {"IntegerPart", "ENT", true},
    {"MixedCase", "Hasard", true},
    {"InverseHyperbolicTangent", "argth", true},
    {"Logarithm", "LOG", true},
    {"Square", "car", true},
    {"Constant", "PI", false},
    {"LongerThanAFunction", "SHA", false},
    {"ShorterThanAFunction", "ARGT", false},
    {"OneLetter", "l", false},
};

INSTANTIATE_TEST_SUITE_P(Names, FormixFunctionNameTest, testing::ValuesIn(kFunctionNameCases),
                         [](const auto &paramInfo) { return std::string(paramInfo.param.name); });

} // namespace
