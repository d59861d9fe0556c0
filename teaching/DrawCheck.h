// The teacher's checks of the exercises whose numbers are drawn: each is drawn many times, as
// no teacher could by hand, to find the formulas that do not compute, the conditions never or
// rarely met, the fields that do not compute, an answer that is no number a pupil can write,
// and the range each variable takes.
#ifndef ZOLTE_TEACHING_DRAWCHECK_H
#define ZOLTE_TEACHING_DRAWCHECK_H

#include "DrawRules.h"
#include "Exercise.h"
#include "ProblemFileCheck.h"
#include "ProblemFileLayout.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The tries of each check: as many as the player allows itself before leaving an exercise out.
inline constexpr int kCheckedDraws = 1000;

// A condition met in fewer tries than this share (in percent) is rare enough to say so.
inline constexpr int kRareSharePercent = 10;

// What the draws of one exercise found; `lines` are the file's lines (for the unread ";=" and
// ";?" lines of the exercise, from its layout's start to the next exercise's).
struct DrawCheck {
    std::vector<Finding> findings;
    bool neverDrawn = false; // no try gave the exercise: the player leaves it out
    std::optional<zolte::Exercise> firstDraw;
};

DrawCheck CheckDraws(const zolte::Exercise &exercise, const zolte::ExerciseLayout &layout,
                     int tries = kCheckedDraws);

// The variables whose names FORMIX, which ignores case, reads as the name of a variable defined
// above in the exercise (the line defines it again) or of one of its built-in functions (the
// formulas after it see the variable instead): a warning at the line of each.
std::vector<Finding> CheckVariableNames(const std::vector<zolte::DrawVariable> &variables);

// Whether a name, whatever its case, is that of a built-in function of FORMIX.
bool IsFormixFunctionName(std::string_view name);

// The ";=" and ";?" lines between first and last (from 1, both included) that the player reads
// as plain comments: they define no variable or condition, or stand in an exercise without
// any variable.
std::vector<Finding> CheckDrawLines(const std::vector<std::string> &lines, size_t first,
                                    size_t last, bool exerciseDraws);

#endif
