// The lines of an exercise whose numbers are drawn at each series: ";= NAME = FORMULA" defines a
// variable, ";? LEFT OP RIGHT" a condition that a draw must meet. To a reader that knows nothing
// of them they are comments, which is what they are in an exercise without any variable.
// Formulas are kept as written, in Windows-1252; the draw computes them (DrawnExercise.h).
#ifndef ZOLTE_DRAWRULES_H
#define ZOLTE_DRAWRULES_H

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zolte {

// ";= n = 3 + ENT(HASARD(6))": the variable n of the exercise.
struct DrawVariable {
    std::string name;
    std::string formula;
    size_t line = 0; // in the file, from 1

    bool operator==(const DrawVariable &) const = default;
};

enum class Comparison { Less, LessOrEqual, Greater, GreaterOrEqual, Equal, NotEqual };

// ";? t <= 80": a condition on the draw.
struct DrawCondition {
    std::string left;
    Comparison comparison = Comparison::Equal;
    std::string right;
    size_t line = 0;

    bool operator==(const DrawCondition &) const = default;
};

// The variables in file order (a formula may name the variables before it) and the
// conditions. An exercise draws its numbers when it has at least one variable.
struct DrawRules {
    std::vector<DrawVariable> variables{};
    std::vector<DrawCondition> conditions{};

    bool Draws() const { return !variables.empty(); }
    bool operator==(const DrawRules &) const = default;
};

// Whether a line begins as a variable (";=") or a condition (";?") line, read or not.
bool IsVariableLine(std::string_view line);
bool IsConditionLine(std::string_view line);

// The variable of a ";=" line: blanks allowed around the name and the "=", the name a letter
// then letters, digits or "_", the formula up to the first run of two blanks or more, or a
// tab, after which stands a comment. Nothing when the line is no such definition.
std::optional<DrawVariable> ReadVariableLine(std::string_view line, size_t lineNumber);

// The condition of a ";?" line: the comparison is the first of "<=", ">=", "<>", "<", ">",
// "=" (the longest first) in the text before the comment; both sides hold a formula. Nothing
// when the line is no such condition.
std::optional<DrawCondition> ReadConditionLine(std::string_view line, size_t lineNumber);

// How a comparison is written in a condition line.
std::string_view ComparisonText(Comparison comparison);

} // namespace zolte

#endif
