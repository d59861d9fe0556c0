/*
 * Turns calls into the library under test into short texts that a table of steps can compare. Each
 * method converts its arguments to the library's own types and makes one call; calls that only
 * change state return an empty text. RunSteps then runs the steps in the order given, which
 * matters because they act on the same library.
 */
#include "Session.h"

#include "TestValues.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace formix_test {

// A flag other than 0 or 1 gets a text of its own, so it cannot pass for either outcome.
std::string Outcome(Real6 value, FormixBool error) {
    char text[96];
    std::snprintf(text, sizeof text, "%.40Lg %s", FormixToLongDouble(value),
                  error == 0   ? "ok"
                  : error == 1 ? "error"
                               : "bad flag");
    return text;
}

std::string Session::Define(FormulaHandle handle, const char *name, long double value) {
    const CountedString text = Text(name);
    formix_.DEFVAR(handle, &text, ExactReal6(value));
    return "";
}

std::string Session::Compile(FormulaHandle handle, const char *text) {
    const CountedString expression = Text(text);
    formix_.COMPILE(handle, &expression);
    return "";
}

std::string Session::Degrees() {
    formix_.MODERADIAN(0);
    return "";
}

std::string Session::Eval(FormulaHandle handle) {
    // Marker values: if EVAL left them alone, the outcome would read "12345 bad flag".
    Real6 value = ExactReal6(12345);
    FormixBool error = 2;
    formix_.EVAL(handle, &value, &error);
    return Outcome(value, error);
}

std::string Session::Valid(FormulaHandle handle) {
    const FormixBool valid = formix_.ISVALID(handle);
    return valid == 1 ? "valid" : valid == 0 ? "invalid" : "bad flag";
}

std::string Session::Message(FormulaHandle handle) {
    return Shown(formix_.GETERRORMSG(handle));
}

std::string Session::Calc(const char *text) {
    const CountedString expression = Text(text);
    FormixBool error = 2;
    const Real6 value = formix_.CALC(&expression, &error);
    return Outcome(value, error);
}

std::string Session::CalcMessage() {
    return Shown(formix_.GETCALCERRORMSG());
}

void RunSteps(const std::vector<Step> &steps) {
    for (const Step &step : steps) {
        SCOPED_TRACE(step.name);
        // A mismatch does not stop the run, so later steps are still checked.
        EXPECT_EQ(step.run(), step.expected);
    }
}

} // namespace formix_test
