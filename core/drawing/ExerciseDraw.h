// The numbers of an exercise drawn through the formula library: each variable computed in
// file order (its formula may call HASARD and name the variables before it), the conditions
// tested, then the fields of the answer and the statement written with the values drawn.
// Formulas are computed as the calculation sheet computes, with angles in degrees.
//
// Every call holds FormixLock() while it uses the library (FormixLock.h), so callers on
// several threads never overlap in it; the random sequence is the library's own, which every
// draw advances.
#ifndef ZOLTE_EXERCISEDRAW_H
#define ZOLTE_EXERCISEDRAW_H

#include "Exercise.h"

#include <formix.h>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace zolte {

// A draw that fails a condition, or whose variable or field does not compute, is drawn again
// up to this many times in all.
inline constexpr int kMaxDrawTries = 1000;

// What a try computes in turn.
enum class DrawStep { Variable, Condition, Field };

// The first thing that did not compute in a try.
struct DrawFault {
    DrawStep step = DrawStep::Variable;
    // The variable's or the condition's index in the exercise's rules; for a field, the index of
    // its text: 0 for the expected answer, 1 + i for statement line i.
    size_t index = 0;
    std::string formula; // as written
    std::string message; // the library's message, in Windows-1252
    // The library cannot read the formula: it fails at every try, whatever is drawn.
    bool unreadable = false;
};

// A field of the expected answer whose value the text had to round: not a number that the
// pupil can write exactly.
struct RoundedAnswerField {
    std::string formula;
    std::string written; // the value as the field writes it
};

// One try at an exercise's numbers.
struct DrawTry {
    // By variable: its value, or nothing when it did not compute or was not reached.
    std::vector<std::optional<Real6>> values;
    // By condition, once every variable computed: whether it holds, or nothing when one of its
    // sides did not compute.
    std::vector<std::optional<bool>> conditionsMet;
    std::optional<DrawFault> fault;
    std::optional<RoundedAnswerField> roundedAnswer;
    // The exercise as the pupil sees it: every variable computed, every condition met, every
    // field written.
    std::optional<Exercise> drawn;
};

// One try at the numbers of an exercise that draws.
DrawTry TryDraw(const Exercise &exercise);

// The exercise with its numbers drawn: the first of at most kMaxDrawTries tries that gives
// one, or nothing. An exercise that does not draw is returned as it is.
std::optional<Exercise> DrawExercise(const Exercise &exercise);

// A value as a field without decimals writes it (DrawnNumberText.h), holding the lock.
std::optional<std::string> WrittenValue(Real6 value);

// The answer and the statement lines of an exercise, in the order of DrawFault's text index.
std::vector<std::string> FieldTexts(const Exercise &exercise);

} // namespace zolte

#endif
