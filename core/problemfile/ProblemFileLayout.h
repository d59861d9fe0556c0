// Where the loader found each part of a problem file, by line number from 1, so that the
// teacher's checks can point at the lines that the player read.
#ifndef ZOLTE_PROBLEMFILELAYOUT_H
#define ZOLTE_PROBLEMFILELAYOUT_H

#include <cstddef>
#include <vector>

namespace zolte {

struct ExerciseLayout {
    size_t startLine = 0;          // its '#' line
    std::vector<size_t> textLines; // the expected answer's line, then each statement line's
    bool leftOut = false;          // the loader left it out of the set
};

struct ProblemFileLayout {
    // One entry for each '#' line read, in file order: the exercises of the set are the
    // entries that are not left out.
    std::vector<ExerciseLayout> exercises;
    // The content line that stands before the first '#' line and made the file invalid; 0 when
    // there is none.
    size_t contentBeforeFirstExercise = 0;
};

} // namespace zolte

#endif
