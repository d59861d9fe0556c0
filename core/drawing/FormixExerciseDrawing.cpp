/*
 * Implements the ExerciseDrawing interface by forwarding to DrawExercise, which locks and retries.
 */
#include "FormixExerciseDrawing.h"

#include "ExerciseDraw.h"

namespace zolte {

std::optional<Exercise> FormixExerciseDrawing::Draw(const Exercise &exercise) {
    return DrawExercise(exercise);
}

} // namespace zolte
