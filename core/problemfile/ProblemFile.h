// The problem file: '#' lines start exercises, "'" and ';' lines are comments, empty lines are
// ignored, and every other line is the expected answer or a statement line of its exercise.
// Inside an exercise, the comment lines ";=" and ";?" that read as variables and conditions
// (DrawRules.h) make it an exercise whose numbers are drawn.
#ifndef ZOLTE_PROBLEMFILE_H
#define ZOLTE_PROBLEMFILE_H

#include "Exercise.h"
#include "ProblemFileLayout.h"

#include <string>
#include <string_view>
#include <vector>

namespace zolte {

// The most exercises that a set may hold: its counts and indexes are 16-bit.
inline constexpr size_t kMaxExercises = 32767;

// What the player says of a file that it refuses, in Windows-1252.
inline constexpr std::string_view kRefusedProblemFileText = "Fichier de donn\xE9"
                                                            "es absent ou non valide.";

// The exercises of converted lines, in file order; false when the lines are not a valid problem
// file: a content line stands before the first '#' line, no exercise with an expected answer is
// found, or there are more than kMaxExercises of them (the reading stops at the first one past). An
// exercise that holds only its theme cannot be judged and is left out. When layout is given, it
// receives the line numbers of what was read, the invalid file's too.
bool ParseProblemLines(const std::vector<std::string> &lines, ExerciseSet &set,
                       ProblemFileLayout *layout = nullptr);

// The exercises of the named file; false when it cannot be read or is not a valid problem file.
bool ReadProblemFile(const std::string &fileName, ExerciseSet &set);

} // namespace zolte

#endif
