// The exercises of a problem file, as loaded. Every text is Windows-1252 bytes.
#ifndef ZOLTE_EXERCISE_H
#define ZOLTE_EXERCISE_H

#include "DrawRules.h"

#include <string>
#include <vector>

namespace zolte {

// One exercise: its theme, its expected answer and its statement lines in file order, and the
// rules of its drawn numbers (none in most exercises). Each text holds at most 255 bytes; in an
// exercise that draws, the answer and the statement hold fields (NumberFields.h) until the draw
// writes them.
struct Exercise {
    std::string theme;
    std::string expectedAnswer;
    std::vector<std::string> statement{};
    DrawRules draw{};

    bool operator==(const Exercise &) const = default;
};

// The exercises in the order in which their '#' lines stand in the file.
using ExerciseSet = std::vector<Exercise>;

} // namespace zolte

#endif
