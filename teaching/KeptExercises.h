// The exercises that the player plays, each beside where it stood in the file: the one walk
// over a report that the checks, the editor's preview and the tool's preview share.
#ifndef ZOLTE_TEACHING_KEPTEXERCISES_H
#define ZOLTE_TEACHING_KEPTEXERCISES_H

#include "ProblemFileReport.h"

#include <cstddef>
#include <string>
#include <vector>

namespace zolte::teaching {

struct KeptExercise {
    const ExerciseLayout *layout = nullptr;
    const Exercise *exercise = nullptr;
    size_t position = 0; // in the set, from 1
};

// The '#' lines that the loader did not leave out, paired in file order with the report's
// exercises; none for a file that the player refuses. The pointers are into the report.
std::vector<KeptExercise> KeptExercises(const ProblemFileReport &report);

// The '#' lines that hold an exercise with an expected answer, whether the file is valid or not.
size_t KeptExerciseCount(const ProblemFileLayout &layout);

} // namespace zolte::teaching

#endif
