// A fresh library driven step by step, each call's outcome written as a short text so that a
// scenario reads as a table of steps and expected outcomes.
#ifndef TESTS_ENGINE_SESSION_H
#define TESTS_ENGINE_SESSION_H

#include "FreshFormix.h"

#include <functional>
#include <string>
#include <vector>

namespace formix_test {

// The outcome of a value and its Error flag: the exact value, then "ok" or "error".
std::string Outcome(Real6 value, FormixBool error);

class Session {
  public:
    Session() : formix_(LoadFreshFormix()) {}

    const Formix &Library() const { return formix_; }

    // Calls that change things; they return an empty outcome.
    std::string Define(FormulaHandle handle, const char *name, long double value);
    std::string Compile(FormulaHandle handle, const char *text);
    std::string Degrees();

    // Calls that are observed.
    FormulaHandle Create() { return formix_.CREATEFORMULE(); }
    std::string Eval(FormulaHandle handle);
    std::string Valid(FormulaHandle handle);
    std::string Message(FormulaHandle handle);
    std::string Calc(const char *text);
    std::string CalcMessage();

  private:
    Formix formix_;
};

struct Step {
    const char *name;
    std::function<std::string()> run;
    std::string expected;
};

// Runs the steps in order and checks each outcome.
void RunSteps(const std::vector<Step> &steps);

} // namespace formix_test

#endif
