// The exercises of a problem file, as loaded. Every text is Windows-1252 bytes.
#ifndef ZOLTE_EXERCISE_H
#define ZOLTE_EXERCISE_H

#include <string>
#include <vector>

namespace zolte {

// The texts of one exercise: index 0 the theme, index 1 the expected answer, 2 onward the
// statement lines in file order. Each text holds at most 255 bytes.
using Exercise = std::vector<std::string>;

inline constexpr size_t kThemeText = 0;
inline constexpr size_t kExpectedAnswerText = 1;
inline constexpr size_t kFirstStatementText = 2;

// The exercises in the order in which their '#' lines stand in the file.
using ExerciseSet = std::vector<Exercise>;

} // namespace zolte

#endif
