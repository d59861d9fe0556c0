// One CALC of the fresh library, with the value, the Error flag and the message it must give.
#ifndef TESTS_ENGINE_CALCCASE_H
#define TESTS_ENGINE_CALCCASE_H

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace formix_test {

// The library's messages, as UTF-8.
constexpr const char *kInvalidOperation = "Opération non valide.";
constexpr const char *kDivisionByZero = "Division par zéro.";
constexpr const char *kOverflow = "Dépassement de capacité .";
constexpr const char *kExpressionExpected = "Expression attendue.";
constexpr const char *kParenthesisError = "Erreur de parenthèses.";
constexpr const char *kUnknownWord = "Mot inconnu.";
constexpr const char *kBadNumber = "Nombre mal écrit.";
constexpr const char *kNothingToCompute = "Pas de calcul à faire.";

enum class Angles { Radians, Degrees };

struct CalcCase {
    const char *name;
    std::string text; // UTF-8
    long double value;
    // 0: the six bytes must be exactly those of value; otherwise the relative distance allowed.
    long double tolerance;
    // The message of GETCALCERRORMSG after a failure; none for a success.
    const char *message = nullptr;
    Angles angles = Angles::Radians;
};

// CALCs the case's text in a fresh library and checks it. Each file of cases instantiates the
// suite with its own tables.
void CheckCalc(const CalcCase &c);

class CalcTest : public testing::TestWithParam<CalcCase> {};

// Rows show as their names.
inline void PrintTo(const CalcCase &c, std::ostream *out) {
    *out << c.name;
}

std::string CalcCaseName(const testing::TestParamInfo<CalcCase> &row);

} // namespace formix_test

#endif
