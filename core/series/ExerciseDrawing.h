// How a series draws the numbers of an exercise that has variables (DrawRules.h). The series
// knows nothing of the formula library: the program hands it a drawing that computes them.
#ifndef ZOLTE_EXERCISEDRAWING_H
#define ZOLTE_EXERCISEDRAWING_H

#include "Exercise.h"

#include <optional>

namespace zolte {

class ExerciseDrawing {
  public:
    virtual ~ExerciseDrawing() = default;

    // The exercise with its numbers drawn and its fields written, or nothing when no draw
    // gives one (its conditions are never met, or a formula never computes).
    virtual std::optional<Exercise> Draw(const Exercise &exercise) = 0;
};

// A drawing that gives nothing: a series that has no other plays only the exercises whose
// numbers are written in the file.
ExerciseDrawing &NoExerciseDrawing();

} // namespace zolte

#endif
