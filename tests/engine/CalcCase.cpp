#include "CalcCase.h"

#include "FreshFormix.h"
#include "TestValues.h"

#include <cmath>

namespace formix_test {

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
    if (c.tolerance == 0) {
        EXPECT_EQ(Bytes(value), Bytes(ExactReal6(c.value)));
    } else {
        const long double actual = FormixToLongDouble(value);
        EXPECT_LE(std::fabs(actual - c.value), std::fabs(c.value) * c.tolerance)
            << "value " << static_cast<double>(actual) << " bytes " << Bytes(value);
    }
}

TEST_P(CalcTest, Computes) {
    CheckCalc(GetParam());
}

std::string CalcCaseName(const testing::TestParamInfo<CalcCase> &row) {
    return row.param.name;
}

} // namespace formix_test
