// The exercises of a problem file, as loaded. Every text is Windows-1252 bytes.
#ifndef ZOLTE_EXERCISE_H
#define ZOLTE_EXERCISE_H

#include <string>
#include <vector>

namespace zolte {

// One exercise: its theme, its expected answer and its statement lines in file order. Each
// text holds at most 255 bytes.
struct Exercise {
    std::string theme;
    std::string expectedAnswer;
    std::vector<std::string> statement{};

    bool operator==(const Exercise &) const = default;
};

// The exercises in the order in which their '#' lines stand in the file.
using ExerciseSet = std::vector<Exercise>;

} // namespace zolte

#endif
