// The teacher's checks of a problem file: what makes the player refuse it, and what a pupil
// will meet in the exercises that it plays.
#ifndef ZOLTE_TEACHING_PROBLEMFILECHECK_H
#define ZOLTE_TEACHING_PROBLEMFILECHECK_H

#include "ProblemFileReport.h"

#include <cstdint>
#include <string>
#include <vector>

enum class FindingKind {
    // Errors: the player refuses the file.
    CannotOpen,
    TooLarge,
    TextBeforeFirstExercise,
    NoExercise,
    TooManyExercises,
    // Warnings: the player plays the file.
    AlmostUtf8,
    NoAnswer,
    ForgottenAnswer, // the line taken for the answer reads like the statement's first line
    AnswerWithPoint,
    AnswerWithLeadingBlanks,
    BlankAnswer,
    AnswerTooLong,    // longer than the answer box takes
    AnswerHardToType, // holds a sign that a French keyboard lacks
    LongLine,
    EmptyTheme,
    NoStatement,
    UnshowableCharacters,
    SameStatement,
    NeedsScrolling, // the statement takes more lines than the player's area shows at 100 %
    // The exercises whose numbers are drawn (DrawCheck.h).
    DrawLineUnread,
    ConditionWithoutVariable,
    FormulaFails,
    ConditionNeverMet,
    ConditionRarelyMet,
    FieldFails,
    StrayBrace,
    AnswerNotPlainNumber,
    NeverDrawn,
    VariableNameRepeated,   // whatever its case, the name of a variable above
    VariableNameIsFunction, // whatever its case, the name of a built-in function
    // Notes: what the teacher may like to know.
    VariableRange,
};

struct Finding {
    FindingKind kind = FindingKind::CannotOpen;
    size_t line = 0;  // 0 for the whole file
    std::string text; // the expected answer, in Windows-1252; why a file cannot be opened
    // A line's length, the line of the first exercise of a statement, the lines that a
    // statement takes in the player's area, or the file's size.
    uintmax_t number = 0;
    std::vector<zolte::UnshowableCharacter> characters;
    std::vector<size_t> lines; // the lines of the bytes that are not UTF-8
    std::string signs;         // the signs that a French keyboard lacks, in Windows-1252
    zolte::TextEncoding encoding = zolte::TextEncoding::CodePage850; // the file's, as read
    // Of a draw: the library's message, or the range or the value written, in Windows-1252.
    std::string message;
    std::string upper; // the highest value of a range
    // Of a draw: the tries that `number` counts among; 0 when it counts no tries.
    uintmax_t outOf = 0;
};

bool IsError(FindingKind kind);
// A note says what the teacher may like to know; it is neither an error nor a warning.
bool IsNote(FindingKind kind);

// Whether a statement that takes this many lines of the player's statement area needs the
// pupil to scroll: the area shows zolte::kStatementAreaLines at 100 %.
bool NeedsScrolling(int areaLines);

// The findings in line order, those of the whole file first.
std::vector<Finding> CheckProblemFile(const zolte::ProblemFileReport &report);

// Whether the player refuses the file: the loader does, or the findings hold an error (such as
// a file none of whose exercises any draw gives).
bool PlayerRefuses(const zolte::ProblemFileReport &report, const std::vector<Finding> &findings);

// The exercises that the player plays: those that the loader keeps, less those that no draw
// gives.
size_t PlayableExerciseCount(const zolte::ProblemFileReport &report,
                             const std::vector<Finding> &findings);

#endif
