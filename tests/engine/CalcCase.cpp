#include "CalcCase.h"

#include "FreshFormix.h"
#include "TestValues.h"

#include <cmath>

namespace formix_test {

void CheckValue(const CalcCase &c, Real6 value);

void CheckCalc(const CalcCase &c) {
    const Formix formix = LoadFreshFormix();
    if (c.angles == Angles::Degrees) {
        formix.MODERADIAN(0);
    }
    const CountedString text = Text(c.text);
    FormixBool error = 2;
    const Real6 value = formix.CALC(&text, &error);
    const std::string message = Shown(formix.GETCALCERRORMSG());
    if (c.message == nullptr) {
        EXPECT_EQ(error, 0) << message;
        EXPECT_EQ(message, "R.A.S");
    } else {
        EXPECT_EQ(error, 1);
        EXPECT_EQ(message, c.message);
    }
    CheckValue(c, value);
}

// The value's check, as CALC's and the formula's are held to the same row.
void CheckValue(const CalcCase &c, Real6 value) {
    if (c.tolerance == 0) {
        EXPECT_EQ(Bytes(value), Bytes(ExactReal6(c.value)));
    } else {
        const long double actual = FormixToLongDouble(value);
        EXPECT_LE(std::fabs(actual - c.value), std::fabs(c.value) * c.tolerance)
            << "value " << static_cast<double>(actual) << " bytes " << Bytes(value);
    }
}

void CheckFormula(const CalcCase &c) {
    const Formix formix = LoadFreshFormix();
    if (c.angles == Angles::Degrees) {
        formix.MODERADIAN(0);
    }
    FormulaHandle handle = formix.CREATEFORMULE();
    ASSERT_EQ(handle, 1);
    // A variable that the text does not use changes nothing.
    const CountedString unused = Text("INUTILE");
    formix.DEFVAR(handle, &unused, ExactReal6(7));
    const CountedString text = Text(c.text);
    formix.COMPILE(handle, &text);
    if (formix.ISVALID(handle) == 0) {
        // Only a row that fails to compile may leave the formula without a program.
        EXPECT_EQ(Shown(formix.GETERRORMSG(handle)), c.message == nullptr ? "" : c.message);
        EXPECT_NE(c.message, nullptr);
        Real6 value = Words(0xFFFF, 0xFFFF, 0xFFFF);
        FormixBool error = 2;
        formix.EVAL(handle, &value, &error);
        EXPECT_EQ(error, 1);
        EXPECT_EQ(Shown(formix.GETERRORMSG(handle)), kNothingToCompute);
        CheckValue(c, value);
        formix.DESTROYFORMUL(&handle);
        return;
    }
    // Twice, the second time after a DEFVAR, to catch anything that a run leaves behind; a
    // random draw differs from one evaluation to the next, so such a text is evaluated once.
    const bool draws = c.text.find("HASARD") != std::string::npos;
    for (int round = 0; round < (draws ? 1 : 2); ++round) {
        SCOPED_TRACE(round == 0 ? "first EVAL" : "second EVAL");
        if (round == 1) {
            formix.DEFVAR(handle, &unused, ExactReal6(8));
        }
        Real6 value = Words(0xFFFF, 0xFFFF, 0xFFFF);
        FormixBool error = 2;
        formix.EVAL(handle, &value, &error);
        const std::string message = Shown(formix.GETERRORMSG(handle));
        EXPECT_EQ(error, c.message == nullptr ? 0 : 1) << message;
        EXPECT_EQ(message, c.message == nullptr ? "" : c.message);
        CheckValue(c, value);
    }
    formix.DESTROYFORMUL(&handle);
}

TEST_P(CalcTest, Computes) {
    CheckCalc(GetParam());
}

// The same row through a formula: COMPILE lays the tree out as a program, which EVAL runs.
TEST_P(CalcTest, EvaluatesAsAFormula) {
    CheckFormula(GetParam());
}

std::string CalcCaseName(const testing::TestParamInfo<CalcCase> &row) {
    return row.param.name;
}

} // namespace formix_test
