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
};

bool IsError(FindingKind kind);

// Whether a statement that takes this many lines of the player's statement area needs the
// pupil to scroll: the area shows zolte::kStatementAreaLines at 100 %.
bool NeedsScrolling(int areaLines);

// The findings in line order, those of the whole file first.
std::vector<Finding> CheckProblemFile(const zolte::ProblemFileReport &report);

#endif
