// Formulas through the exports: their slots, their variables, their pending messages, and the
// library-wide state that every formula and CALC share.
#include "CalcCase.h"
#include "Session.h"
#include "TestValues.h"

#include <gtest/gtest.h>

#include <cstring>

#include <ostream>
#include <regex>
#include <string>

namespace formix_test {
namespace {

// The exact decimal expansion of PI rounded to a 40-bit significand, which is why it leaves the
// true digits after 3.14159265358. The word after the value tells the state of the Error flag,
// "ok" or "error".
const std::string kPi = "3.14159265358830452896654605865478515625 ok";

class Formulas : public testing::Test {
  protected:
    // A new session for each test: the expected slot numbers, the "R.A.S" before any evaluation
    // and the first random draws all rely on a library that nothing has used yet.
    Session s;
};

TEST_F(Formulas, TakeTheLowestEmptySlot) {
    // Handles are slot numbers counted from 1, and 0 means that no slot was free, so the 51st
    // creation must give 0.
    for (FormulaHandle expected = 1; expected <= 50; ++expected) {
        SCOPED_TRACE(expected);
        EXPECT_EQ(s.Create(), expected);
    }
    EXPECT_EQ(s.Create(), 0) << "all 50 slots are taken";
    // The handle goes by address because DESTROYFORMUL sets the variable to 0. Freeing slot 7 in a
    // full table leaves one hole: the next creation gets 7, and the one after it 0 again.
    FormulaHandle seven = 7;
    s.Library().DESTROYFORMUL(&seven);
    EXPECT_EQ(seven, 0);
    EXPECT_EQ(s.Create(), 7);
    EXPECT_EQ(s.Create(), 0);
}

TEST_F(Formulas, DestroyingAnInvalidHandleOnlyClearsTheVariable) {
    // In a fresh library kept is 1 and freed is 2. The AlreadyFreed row below relies on that 2.
    const FormulaHandle kept = s.Create();
    FormulaHandle freed = s.Create();
    s.Library().DESTROYFORMUL(&freed);
    s.Compile(kept, "2+2");
    struct Row {
        const char *name;
        FormulaHandle handle;
    };
    // The values lie on each side of the valid range 1 to 50, plus one inside it whose slot is
    // empty. After each call the formula in slot 1 must still hold its tree and give 4.
    for (const Row &row :
         {Row{"Zero", 0}, Row{"Negative", -3}, Row{"AboveTheTable", 51}, Row{"AlreadyFreed", 2}}) {
        SCOPED_TRACE(row.name);
        FormulaHandle handle = row.handle;
        s.Library().DESTROYFORMUL(&handle);
        EXPECT_EQ(handle, 0);
        EXPECT_EQ(s.Valid(kept), "valid");
        EXPECT_EQ(s.Eval(kept), "4 ok");
    }
    // A null pointer is accepted and frees nothing: slot 1 is still taken, so the next creation
    // gets 2.
    s.Library().DESTROYFORMUL(nullptr);
    EXPECT_EQ(s.Create(), 2) << "the freed slot is the lowest empty one";
}

TEST_F(Formulas, WithoutATreeHaveNothingToCompute) {
    const FormulaHandle h = s.Create();
    // The steps depend on their order. A formula without a tree fails at each evaluation, even
    // after its message was fetched. "2 * (3" leaves a parenthesis message, but evaluating before
    // fetching it puts "nothing to compute" in its place, and a single fetch then empties it.
    RunSteps({
        {"new formula is not valid", [&] { return s.Valid(h); }, "invalid"},
        {"evaluating it", [&] { return s.Eval(h); }, "0 error"},
        {"its message", [&] { return s.Message(h); }, kNothingToCompute},
        {"still nothing to compute", [&] { return s.Eval(h); }, "0 error"},
        {"the message is fetched", [&] { return s.Message(h); }, kNothingToCompute},
        {"sound compile", [&] { return s.Compile(h, "1"); }, ""},
        {"its value", [&] { return s.Eval(h); }, "1 ok"},
        {"failed compile drops the tree", [&] { return s.Compile(h, "2 * (3"); }, ""},
        {"evaluation replaces the compile message", [&] { return s.Eval(h); }, "0 error"},
        {"the message left", [&] { return s.Message(h); }, kNothingToCompute},
        {"fetched", [&] { return s.Message(h); }, ""},
    });
}

TEST_F(Formulas, KeepReportingAnUnfetchedEvaluationError) {
    const FormulaHandle h = s.Create();
    // A pending message keeps the Error flag up and makes the formula invalid, though its tree is
    // intact. With X changed from 0 to 4 the evaluation gives the right 0.25 and still says error;
    // fetching the message is what ends this, with no new compile. The second fetch at the end
    // shows that reading a message also removes it.
    RunSteps({
        {"define X", [&] { return s.Define(h, "X", 0); }, ""},
        {"compile", [&] { return s.Compile(h, "1/X"); }, ""},
        {"valid before evaluating", [&] { return s.Valid(h); }, "valid"},
        {"division by zero", [&] { return s.Eval(h); }, "0 error"},
        {"invalid while the text is pending", [&] { return s.Valid(h); }, "invalid"},
        {"change X", [&] { return s.Define(h, "X", 4); }, ""},
        {"right value, error still reported", [&] { return s.Eval(h); }, "0.25 error"},
        {"the pending text is the first failure's", [&] { return s.Message(h); }, kDivisionByZero},
        {"fetched: no error", [&] { return s.Eval(h); }, "0.25 ok"},
        {"valid again without compiling", [&] { return s.Valid(h); }, "valid"},
        {"fail again", [&] { return s.Define(h, "X", 0); }, ""},
        {"division by zero again", [&] { return s.Eval(h); }, "0 error"},
        {"its message", [&] { return s.Message(h); }, kDivisionByZero},
        {"second fetch is empty", [&] { return s.Message(h); }, ""},
    });
}

TEST_F(Formulas, InvalidHandlesDoNothing) {
    const FormulaHandle h = s.Create();
    // 0, -1 and 51 are out of range; 3 is in range, but its slot is empty, since only slot 1 was
    // created.
    for (FormulaHandle invalid : {0, -1, 51, 3}) {
        SCOPED_TRACE(invalid);
        // "2+" would be a compile error in a real formula, so "R.A.S" shows that COMPILE stopped
        // before recording a code. The last two steps show that the X defined through the bad
        // handle did not land in h. Fetching h's message also leaves nothing pending for the next
        // handle of the loop.
        RunSteps({
            {"compile records nothing", [&] { return s.Compile(invalid, "2+"); }, ""},
            {"define", [&] { return s.Define(invalid, "X", 1); }, ""},
            {"evaluate", [&] { return s.Eval(invalid); }, "0 error"},
            {"valid", [&] { return s.Valid(invalid); }, "invalid"},
            {"message", [&] { return s.Message(invalid); }, "Identificateur de formule incorrect."},
            {"no compile code left", [&] { return s.CalcMessage(); }, "R.A.S"},
            {"the real formula has no X", [&] { return s.Compile(h, "X"); }, ""},
            {"unknown word", [&] { return s.Message(h); }, kUnknownWord},
        });
    }
}

TEST_F(Formulas, SeeVariablesAtEachEvaluationAndConstantsAsCompiled) {
    const FormulaHandle h = s.Create();
    // Names are resolved at the compile, values of variables are read at the evaluation. So Y must
    // exist before "Y+1" compiles, and a tree compiled with the constant PI keeps it after a
    // variable PI is defined. A variable also hides a function: with SIN set to 2, SIN(3) reads as
    // the implicit product 2*3 = 6.
    RunSteps({
        {"a name is needed before the compile", [&] { return s.Compile(h, "Y+1"); }, ""},
        {"unknown", [&] { return s.Message(h); }, kUnknownWord},
        {"define Y", [&] { return s.Define(h, "Y", 1); }, ""},
        {"compile again", [&] { return s.Compile(h, "Y+1"); }, ""},
        {"value", [&] { return s.Eval(h); }, "2 ok"},
        {"compile PI", [&] { return s.Compile(h, "PI"); }, ""},
        {"PI", [&] { return s.Eval(h); }, kPi},
        {"PI becomes a variable", [&] { return s.Define(h, "PI", 3); }, ""},
        {"the compiled tree keeps the constant", [&] { return s.Eval(h); }, kPi},
        {"a new compile sees the variable", [&] { return s.Compile(h, "PI"); }, ""},
        {"variable PI", [&] { return s.Eval(h); }, "3 ok"},
        {"SIN becomes a variable", [&] { return s.Define(h, "SIN", 2); }, ""},
        {"SIN(3) is a product", [&] { return s.Compile(h, "SIN(3)"); }, ""},
        {"product", [&] { return s.Eval(h); }, "6 ok"},
    });
}

TEST_F(Formulas, FoldTheirNames) {
    const FormulaHandle h = s.Create();
    // X stays 3 throughout, so 2X gives 6 and 2E3X gives 2000*3 = 6000. Only the first 20
    // characters of a name count: the names ending in U and V are the same variable, which keeps
    // the last value, 2. A name is read as far as it goes, so XY is not X*Y, and PI2 is not PI*2.
    // The expected value from CALC is computed while the list is built, before the first step
    // runs.
    RunSteps({
        {"lower case", [&] { return s.Define(h, "x", 3); }, ""},
        {"compiled in any case", [&] { return s.Compile(h, "sin(x)+X"); }, ""},
        {"SIN(X) + X", [&] { return s.Eval(h); }, s.Calc("SIN(3)+3")},
        {"accented first letter", [&] { return s.Define(h, "été", 5); }, ""},
        {"read as ETE", [&] { return s.Compile(h, "ETE+été"); }, ""},
        {"both spell ETE", [&] { return s.Eval(h); }, "10 ok"},
        {"21 characters", [&] { return s.Define(h, "ABCDEFGHIJKLMNOPQRSTU", 1); }, ""},
        {"same first 20", [&] { return s.Define(h, "ABCDEFGHIJKLMNOPQRSTV", 2); }, ""},
        {"one variable", [&] { return s.Compile(h, "ABCDEFGHIJKLMNOPQRSTUVWXYZ"); }, ""},
        {"the last value", [&] { return s.Eval(h); }, "2 ok"},
        {"a digit cannot start a name", [&] { return s.Define(h, "2X", 7); }, ""},
        {"2X stays 2 times X", [&] { return s.Compile(h, "2X"); }, ""},
        {"product", [&] { return s.Eval(h); }, "6 ok"},
        {"exponent then name", [&] { return s.Compile(h, "2E3X"); }, ""},
        {"2000 times X", [&] { return s.Eval(h); }, "6000 ok"},
        {"define Y", [&] { return s.Define(h, "Y", 2); }, ""},
        {"XY is one name", [&] { return s.Compile(h, "XY"); }, ""},
        {"unknown", [&] { return s.Message(h); }, kUnknownWord},
        {"define PI2", [&] { return s.Define(h, "PI2", 9); }, ""},
        {"PI2 is a name", [&] { return s.Compile(h, "PI2"); }, ""},
        {"its value", [&] { return s.Eval(h); }, "9 ok"},
    });
}

// A caller setting one variable again and again, as before every evaluation of a loop, between
// other names and other spellings of it.
TEST_F(Formulas, TakeEveryNewValueOfAVariableSetAgain) {
    const FormulaHandle h = s.Create();
    // X*10+Y shows X in the tens and Y in the units, so each result tells which variable changed:
    // 1 and 2 give 12, then 42, 52, 57 and 67. X is set to 3 and then 4 with no evaluation
    // between, and only the 4 may count. The refused name is set twice in a row so that a repeated
    // name is tested on the refusal too.
    RunSteps({
        {"define X", [&] { return s.Define(h, "X", 1); }, ""},
        {"define Y", [&] { return s.Define(h, "Y", 2); }, ""},
        {"compile", [&] { return s.Compile(h, "X*10+Y"); }, ""},
        {"first values", [&] { return s.Eval(h); }, "12 ok"},
        {"X after Y", [&] { return s.Define(h, "X", 3); }, ""},
        {"X again", [&] { return s.Define(h, "X", 4); }, ""},
        {"the last X", [&] { return s.Eval(h); }, "42 ok"},
        {"x is X", [&] { return s.Define(h, "x", 5); }, ""},
        {"lower case", [&] { return s.Eval(h); }, "52 ok"},
        {"XA is another name", [&] { return s.Define(h, "XA", 9); }, ""},
        {"X untouched", [&] { return s.Eval(h); }, "52 ok"},
        {"Y again", [&] { return s.Define(h, "Y", 7); }, ""},
        {"new Y", [&] { return s.Eval(h); }, "57 ok"},
        {"a refused name", [&] { return s.Define(h, "2X", 8); }, ""},
        {"refused again", [&] { return s.Define(h, "2X", 8); }, ""},
        {"nothing changed", [&] { return s.Eval(h); }, "57 ok"},
        {"X once more", [&] { return s.Define(h, "X", 6); }, ""},
        {"final", [&] { return s.Eval(h); }, "67 ok"},
    });
}

// The name set last is recognised from the start of its counted text: what lies past the text
// does not count, and names that share their first seven bytes stay apart.
TEST_F(Formulas, KnowTheNameSetLastWhateverFollowsItsText) {
    const FormulaHandle h = s.Create();
    // The counted text of name, the bytes after it all `filler`.
    const auto counted = [](const char *name, char filler) {
        // The whole buffer is filled first and the name copied over its start, so that every byte
        // past the counted length is the filler. The length is in bytes, which equals the
        // characters for the ASCII names used here.
        CountedString text;
        std::memset(text.text, filler, sizeof text.text);
        text.length = static_cast<uint8_t>(std::strlen(name));
        std::memcpy(text.text, name, text.length);
        return text;
    };
    // Calls DEFVAR directly, since the bytes after the name matter here. The empty string it
    // returns is what a step expects from an action without a result.
    const auto define = [&](const char *name, char filler, long double value) {
        const CountedString text = counted(name, filler);
        s.Library().DEFVAR(h, &text, ExactReal6(value));
        return std::string();
    };
    // A refused name of one byte, NUL, before any name was set: nothing is set, nothing breaks.
    const CountedString nul = {1, {'\0'}};
    s.Library().DEFVAR(h, &nul, ExactReal6(9));
    // AB counts in hundreds and ABCDEFG in tens: 1 and 2 give 100+20 = 120, then 3 gives 130, AB
    // at 5 gives 530 and at 6 gives 630. The fillers make different names look alike in memory: A
    // followed by B bytes begins like AB, and ABCDEFG followed by H bytes begins like ABCDEFGH, so
    // only the length tells them apart. AB is set with three different fillers and must stay one
    // variable.
    RunSteps({
        {"define AB", [&] { return define("AB", '\xA5', 1); }, ""},
        {"define ABCDEFG", [&] { return define("ABCDEFG", 'H', 2); }, ""},
        {"compile", [&] { return s.Compile(h, "AB*100+ABCDEFG*10"); }, ""},
        {"first values", [&] { return s.Eval(h); }, "120 ok"},
        {"ABCDEFG again", [&] { return define("ABCDEFG", 'Z', 3); }, ""},
        {"ABCDEFGH is another name", [&] { return define("ABCDEFGH", 'H', 9); }, ""},
        {"ABCDEFG untouched by it", [&] { return s.Eval(h); }, "130 ok"},
        {"AB with other bytes after it", [&] { return define("AB", '\0', 4); }, ""},
        {"AB again, as set last", [&] { return define("AB", 'C', 5); }, ""},
        {"A is another name", [&] { return define("A", 'B', 7); }, ""},
        {"AC is another name", [&] { return define("AC", 'B', 8); }, ""},
        {"ABCDEFF is another name", [&] { return define("ABCDEFF", 'G', 8); }, ""},
        {"the last AB", [&] { return s.Eval(h); }, "530 ok"},
        {"ab is AB", [&] { return define("ab", '\xA5', 6); }, ""},
        {"lower case", [&] { return s.Eval(h); }, "630 ok"},
        {"the NUL name again",
         [&] {
             // The same refused name as at the start, now that other names have been set: the sum
             // must not move.
             s.Library().DEFVAR(h, &nul, ExactReal6(9));
             return std::string();
         },
         ""},
        {"nothing changed", [&] { return s.Eval(h); }, "630 ok"},
    });
}

TEST_F(Formulas, AndCalcShareTheErrorState) {
    const FormulaHandle h = s.Create();
    // Two codes are at work. A compile code is reported first and once; the evaluation code stays
    // until another evaluation replaces it. So after 1/0 and then "2 +", which evaluates nothing,
    // the first message is the compile's and the second is the division's again. A formula's
    // evaluation sets the same code that CALC reports, and also leaves a message of its own. The
    // last steps leave a CALC compile code unfetched, which COMPILE must not take for a failure of
    // its own text.
    RunSteps({
        {"nothing evaluated yet", [&] { return s.CalcMessage(); }, "R.A.S"},
        {"sum", [&] { return s.Calc("2 + 3"); }, "5 ok"},
        {"no error", [&] { return s.CalcMessage(); }, "R.A.S"},
        {"division by zero", [&] { return s.Calc("1/0"); }, "0 error"},
        {"its message", [&] { return s.CalcMessage(); }, kDivisionByZero},
        {"reported again", [&] { return s.CalcMessage(); }, kDivisionByZero},
        {"compile error", [&] { return s.Calc("2 +"); }, "0 error"},
        {"the compile message first", [&] { return s.CalcMessage(); }, kExpressionExpected},
        {"then the last evaluation's", [&] { return s.CalcMessage(); }, kDivisionByZero},
        {"a formula's variable", [&] { return s.Define(h, "REP", 1); }, ""},
        {"CALC does not see it", [&] { return s.Calc("REP"); }, "0 error"},
        {"unknown word", [&] { return s.CalcMessage(); }, kUnknownWord},
        {"a formula evaluates", [&] { return s.Compile(h, "LN(REP-1)"); }, ""},
        {"and fails", [&] { return s.Eval(h); }, "0 error"},
        {"CALC reports the formula's code", [&] { return s.CalcMessage(); }, kInvalidOperation},
        {"the formula's own message", [&] { return s.Message(h); }, kInvalidOperation},
        {"unfetched CALC failure", [&] { return s.Calc("2+"); }, "0 error"},
        {"does not fail a sound compile", [&] { return s.Compile(h, "REP+1"); }, ""},
        {"valid", [&] { return s.Valid(h); }, "valid"},
    });
}

TEST_F(Formulas, FollowTheAngleUnitOfTheLibrary) {
    const FormulaHandle h = s.Create();
    // The unit is read when ARCSIN is evaluated and not when it is compiled, so one tree gives
    // half PI, then 90, then half PI again without a new compile.
    RunSteps({
        {"compiled in radians", [&] { return s.Compile(h, "ARCSIN(1)"); }, ""},
        {"half PI", [&] { return s.Eval(h); }, "1.570796326794152264483273029327392578125 ok"},
        {"switch to degrees", [&] { return s.Degrees(); }, ""},
        {"the same tree in degrees", [&] { return s.Eval(h); }, "90 ok"},
        {"CALC too", [&] { return s.Calc("ARCCOS(-1)"); }, "180 ok"},
        {"back to radians",
         [&] {
             // 7 and not 1, to hold that any value other than 0 selects radians.
             s.Library().MODERADIAN(7);
             return std::string();
         },
         ""},
        {"any true byte means radians", [&] { return s.Eval(h); },
         "1.570796326794152264483273029327392578125 ok"},
    });
}

TEST_F(Formulas, DrawFromOneRandomSequence) {
    const FormulaHandle first = s.Create();
    const FormulaHandle second = s.Create();
    s.Compile(first, "HASARD(1)");
    s.Compile(second, "HASARD(-2)");
    // The values are fixed because the sequence starts from the same state in a fresh library; a
    // step added, removed or moved shifts all that follow. A draw is multiplied by the argument,
    // so -2 turns a draw of about 0.361 into -0.722. HASARD(0) gives 0 but still uses up a draw:
    // otherwise the last step would get the fourth draw and not the fifth.
    RunSteps({
        {"first draw", [&] { return s.Eval(first); }, "0.50000000023283064365386962890625 ok"},
        {"second draw", [&] { return s.Eval(first); }, "0.5313799395225942134857177734375 ok"},
        {"third draw, other formula", [&] { return s.Eval(second); },
         "-0.7220969344489276409149169921875 ok"},
        {"fourth draw, scaled by 0", [&] { return s.Calc("HASARD(0)"); }, "0 ok"},
        {"fifth draw", [&] { return s.Eval(first); }, "0.77292126719839870929718017578125 ok"},
    });
}

TEST_F(Formulas, StopAtTheFirstFailingStep) {
    // The random sequence serves as a counter of calls. After the failed division HASARD(1) still
    // gives the first draw of a fresh library, so the right operand never drew. After
    // HASARD(LN(0)) it gives the second, so the failing argument kept the body from being called.
    RunSteps({
        {"the division fails first", [&] { return s.Calc("1/0+HASARD(1)"); }, "0 error"},
        {"so HASARD never drew", [&] { return s.Calc("HASARD(1)"); },
         "0.50000000023283064365386962890625 ok"},
        {"a failing argument", [&] { return s.Calc("HASARD(LN(0))"); }, "0 error"},
        {"keeps its code", [&] { return s.CalcMessage(); }, kInvalidOperation},
        {"and the body is not called", [&] { return s.Calc("HASARD(1)"); },
         "0.5313799395225942134857177734375 ok"},
    });
}

TEST_F(Formulas, SurviveMissingPointers) {
    const FormulaHandle h = s.Create();
    // 2 is neither of the two values the library writes, so finding 1 afterwards proves that the
    // flag was set by the call.
    FormixBool error = 2;
    EXPECT_EQ(Bytes(s.Library().CALC(nullptr, &error)), Bytes(Real6{}));
    EXPECT_EQ(error, 1);
    EXPECT_EQ(s.CalcMessage(), kNothingToCompute);
    s.Library().CALC(nullptr, nullptr);
    s.Library().COMPILE(h, nullptr);
    // This fetch is needed as well as checked: a message left pending would turn the "1 ok" at the
    // end into an error.
    EXPECT_EQ(s.Message(h), kNothingToCompute);
    s.Library().DEFVAR(h, nullptr, Real6{});
    s.Compile(h, "1");
    // EVAL may be called with nowhere to put the value or the flag. The ordinary evaluation after
    // it shows that the formula is unharmed.
    s.Library().EVAL(h, nullptr, nullptr);
    EXPECT_EQ(s.Eval(h), "1 ok");
}

TEST_F(Formulas, ExitEntryReturnsOne) {
    for (int16_t exitCode : {0, 1, -1}) {
        SCOPED_TRACE(exitCode);
        // The result does not depend on the exit code: 0, 1 and -1 all give 1.
        EXPECT_EQ(s.Library().WEP(exitCode), 1);
    }
}

// A formula whose value is a variable's gives back the six bytes that DEFVAR received, as they
// were given; any computation gives its own rounded result.
struct Fidelity {
    const char *name;
    const char *text;
    // The bytes handed to DEFVAR, which for the zeros below are more than a number could tell.
    Real6 x;
    // Compared byte by byte, because the different zeros are equal as numbers.
    Real6 expected;
};

void PrintTo(const Fidelity &row, std::ostream *out) {
    *out << row.name;
}

// Zeros whose exponent byte is 0 but whose other bytes are not.
const Real6 kFractionBitsZero = Words(0x5A00, 0x1234, 0x0765);
// The sign is the top bit of the last byte, hence 0x8000 in the third word; with an exponent byte
// of 0 the value is still zero.
const Real6 kSignBitZero = Words(0x0000, 0x0000, 0x8000);

class FormulaOfAVariable : public testing::TestWithParam<Fidelity> {
  protected:
    Session s;
};

TEST_P(FormulaOfAVariable, GivesBackItsBytes) {
    const FormulaHandle h = s.Create();
    const CountedString name = Text("X");
    // DEFVAR is called directly to pass the raw six bytes: going through a number would lose the
    // stray bits of a zero.
    s.Library().DEFVAR(h, &name, GetParam().x);
    s.Compile(h, GetParam().text);
    // Stops here if the text did not compile, so that a mismatch below can only concern the bytes
    // of the value.
    ASSERT_EQ(s.Valid(h), "valid");
    Real6 value;
    FormixBool error = 2;
    s.Library().EVAL(h, &value, &error);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(Bytes(value), Bytes(GetParam().expected));
}

// Parentheses, spaces and lower case leave a formula that is just the variable, so its bytes come
// back untouched. The last four rows compute, even where the arithmetic changes nothing, as in X+0
// or X^1, and their result is the plain zero with all six bytes 0.
INSTANTIATE_TEST_SUITE_P(
    Rows, FormulaOfAVariable,
    testing::Values(
        Fidelity{"ZeroWithFractionBits", "X", kFractionBitsZero, kFractionBitsZero},
        Fidelity{"ZeroWithSignBit", "X", kSignBitZero, kSignBitZero},
        Fidelity{"InParenthesesAndSpaces", " ( (x) ) ", kFractionBitsZero, kFractionBitsZero},
        Fidelity{"NonZero", "X", Words(0x2182, 0xDAA2, 0xC90F), Words(0x2182, 0xDAA2, 0xC90F)},
        Fidelity{"PlainZero", "X", Real6{}, Real6{}},
        Fidelity{"SumIsComputed", "X+0", kFractionBitsZero, Real6{}},
        Fidelity{"PowerIsComputed", "X^1", kFractionBitsZero, Real6{}},
        Fidelity{"NegationIsComputed", "-X", kSignBitZero, Real6{}},
        Fidelity{"SquareIsComputed", "X*X", kFractionBitsZero, Real6{}}),
    [](const testing::TestParamInfo<Fidelity> &row) { return std::string(row.param.name); });

// The longest texts, made of the pieces that give the most nodes and steps per character: a
// formula holds its tree and program in one block sized from the text's length, and must
// compile and evaluate them whole, as CALC evaluates its tree.
struct LongText {
    const char *name;
    std::string text; // at most 255 Windows-1252 characters; X is 1
    // The value and flag as Eval and CALC both give them, since the test holds the two against
    // this one string.
    const char *expected;
};

void PrintTo(const LongText &row, std::ostream *out) {
    *out << row.name;
}

// piece repeated as often as it fits in front of last, within 255 characters.
std::string Repeated(const std::string &piece, const std::string &last, size_t pieceLength) {
    std::string text;
    // The count starts at 1 for last, which must be a single character. pieceLength is given apart
    // because the piece is UTF-8: "X²" has three bytes here but counts as two characters in the
    // library's text. A piece of 2 fits 127 times, 127*2+1 = 255; a piece of 4 fits 63 times, 253
    // characters.
    for (size_t length = 1; length + pieceLength <= 255; length += pieceLength) {
        text += piece;
    }
    return text + last;
}

// inner within count times open and close.
std::string Nested(const std::string &open, const std::string &inner, const std::string &close,
                   int count) {
    // The length is not checked here, so count has to be chosen to stay within 255 characters: 127
    // pairs of parentheses around X make 255, 84 of "(" and ")²" make 253, and 50 of "ABS(" and
    // ")" make 251.
    std::string text = inner;
    for (int i = 0; i < count; ++i) {
        text = open + text + close;
    }
    return text;
}

class LongestTexts : public testing::TestWithParam<LongText> {
  protected:
    Session s;
};

TEST_P(LongestTexts, CompileAndEvaluateWhole) {
    ASSERT_LE(Text(GetParam().text).length, 255);
    const FormulaHandle h = s.Create();
    // X must be defined before the compile, or it would be an unknown word.
    s.Define(h, "X", 1);
    s.Compile(h, GetParam().text.c_str());
    // The message is fetched only if the assertion fails, so a passing run reaches the evaluation
    // with the formula's state untouched.
    ASSERT_EQ(s.Valid(h), "valid") << s.Message(h);
    EXPECT_EQ(s.Eval(h), GetParam().expected);
    // CALC does not see the formula's variables, so X is written as its value. One character
    // replaces one, which keeps the text at its full length.
    const std::string withoutX = std::regex_replace(GetParam().text, std::regex("X"), "1");
    EXPECT_EQ(s.Calc(withoutX.c_str()), GetParam().expected);
}

// The 127 pieces of "1+" and the final 1 add up to 128. The other rows multiply, square or take
// the absolute value of 1, which stays 1 at any depth; with X at 2, 84 nested squares would
// overflow.
INSTANTIATE_TEST_SUITE_P(
    Rows, LongestTexts,
    testing::Values(LongText{"Sum", Repeated("1+", "1", 2), "128 ok"},
                    LongText{"ImplicitProducts", Repeated("1 ", "1", 2), "1 ok"},
                    LongText{"SquaredVariables", Repeated("X²", "X", 2), "1 ok"},
                    LongText{"WrittenPowersOfAConstant", Repeated("1^4*", "1", 4), "1 ok"},
                    LongText{"WrittenPowersOfAVariable", Repeated("X^3*", "X", 4), "1 ok"},
                    LongText{"Squares", Nested("(", "X", ")²", 84), "1 ok"},
                    LongText{"Parentheses", Nested("(", "X", ")", 127), "1 ok"},
                    LongText{"Functions", Nested("ABS(", "X", ")", 50), "1 ok"}),
    [](const testing::TestParamInfo<LongText> &row) { return std::string(row.param.name); });

} // namespace
} // namespace formix_test
