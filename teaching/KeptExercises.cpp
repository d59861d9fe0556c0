/*
 * Pairs two lists of different lengths, the '#' lines and the loaded exercises, by counting the
 * lines not left out.
 */
#include "KeptExercises.h"

#include <algorithm>

namespace zolte::teaching {

std::vector<KeptExercise> KeptExercises(const ProblemFileReport &report) {
    std::vector<KeptExercise> kept;
    kept.reserve(report.exercises.size());
    for (const ExerciseLayout &layout : report.layout.exercises) {
        // Stops before the index below runs past the report's exercises; with none loaded, nothing
        // is paired.
        if (kept.size() >= report.exercises.size()) {
            break;
        }
        if (!layout.leftOut) {
            // The size before the push is the exercise's index, and one more is its position.
            kept.push_back({&layout, &report.exercises[kept.size()], kept.size() + 1});
        }
    }
    return kept;
}

size_t KeptExerciseCount(const ProblemFileLayout &layout) {
    return static_cast<size_t>(
        std::count_if(layout.exercises.begin(), layout.exercises.end(),
                      [](const ExerciseLayout &exercise) { return !exercise.leftOut; }));
}

} // namespace zolte::teaching
