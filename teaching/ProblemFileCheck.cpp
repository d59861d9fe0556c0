#include "ProblemFileCheck.h"

#include "AnswerMatch.h"
#include "DrawCheck.h"
#include "ForgottenAnswer.h"
#include "KeptExercises.h"
#include "ProblemFile.h"
#include "ProblemLineKind.h"
#include "StatementArea.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string_view>

namespace {

using zolte::Exercise;
using zolte::ExerciseLayout;
using zolte::ProblemFileReport;

Finding At(FindingKind kind, size_t line = 0) {
    Finding finding;
    finding.kind = kind;
    finding.line = line;
    return finding;
}

Finding WithText(Finding finding, const std::string &text) {
    finding.text = text;
    return finding;
}

Finding WithNumber(Finding finding, uintmax_t number) {
    finding.number = number;
    return finding;
}

bool IsCommentLine(const std::string &line) {
    return zolte::ProblemLineKindOf(line) == zolte::ProblemLineKind::Comment;
}

// neverDrawn: the exercises of the set that the player leaves out since no draw gives them.
void CheckRefusal(const ProblemFileReport &report, size_t neverDrawn,
                  std::vector<Finding> &findings) {
    if (report.tooLarge) {
        findings.push_back(WithNumber(At(FindingKind::TooLarge), report.fileSize));
    } else if (!report.opened) {
        findings.push_back(At(FindingKind::CannotOpen));
    } else if (report.layout.contentBeforeFirstExercise != 0) {
        findings.push_back(
            At(FindingKind::TextBeforeFirstExercise, report.layout.contentBeforeFirstExercise));
    } else {
        const size_t kept = zolte::teaching::KeptExerciseCount(report.layout);
        if (kept <= neverDrawn) {
            findings.push_back(At(FindingKind::NoExercise));
        } else if (kept > zolte::kMaxExercises) {
            findings.push_back(At(FindingKind::TooManyExercises));
        }
    }
}

void CheckLines(const ProblemFileReport &report, std::vector<Finding> &findings) {
    if (!report.invalidUtf8Lines.empty()) {
        Finding finding = At(FindingKind::AlmostUtf8);
        finding.lines = report.invalidUtf8Lines;
        finding.encoding = report.encoding;
        findings.push_back(std::move(finding));
    }
    for (size_t i = 0; i < report.lines.size() && i < report.lineLengths.size(); ++i) {
        if (report.lineLengths[i] > zolte::kMaxLineLength && !IsCommentLine(report.lines[i])) {
            findings.push_back(WithNumber(At(FindingKind::LongLine, i + 1), report.lineLengths[i]));
        }
    }
    // One finding a line, naming each character of that line once.
    for (const zolte::UnshowableCharacter &character : report.unshowable) {
        if (findings.empty() || findings.back().kind != FindingKind::UnshowableCharacters ||
            findings.back().line != character.line) {
            findings.push_back(At(FindingKind::UnshowableCharacters, character.line));
        }
        std::vector<zolte::UnshowableCharacter> &named = findings.back().characters;
        if (std::none_of(named.begin(), named.end(), [&](const zolte::UnshowableCharacter &c) {
                return c.codePoint == character.codePoint;
            })) {
            named.push_back(character);
        }
    }
}

// Windows-1252 signs that a French keyboard cannot type: per mille, superscripts one and three,
// cent, yen, plus-minus, the vulgar fractions, times and divided by.
constexpr std::string_view kSignsOffTheKeyboard = "\x89\xB9\xB3\xA2\xA5\xB1\xBC\xBD\xBE\xD7\xF7";
// The ligatures, which the answer rule reads as "oe" and "ae" in a word after a number, but
// which an answer without a number must show byte for byte.
constexpr std::string_view kLigatures = "\x8C\x9C\xC6\xE6";

// The signs of the answer that the pupil cannot type, each once.
std::string SignsOffTheKeyboard(const std::string &answer) {
    const bool holdsNumber = !zolte::ReadAnswerParts(answer).numbers.empty();
    std::string signs;
    for (const char c : answer) {
        const bool offKeyboard = kSignsOffTheKeyboard.find(c) != std::string_view::npos ||
                                 (!holdsNumber && kLigatures.find(c) != std::string_view::npos);
        if (offKeyboard && signs.find(c) == std::string::npos) {
            signs.push_back(c);
        }
    }
    return signs;
}

void CheckAnswer(const std::string &answer, size_t line, std::vector<Finding> &findings) {
    if (answer.find_first_not_of(' ') == std::string::npos) {
        findings.push_back(At(FindingKind::BlankAnswer, line));
        return;
    }
    if (answer.front() == ' ') {
        findings.push_back(WithText(At(FindingKind::AnswerWithLeadingBlanks, line), answer));
    }
    // A point between digits is a decimal point to the answer rule; elsewhere, in an answer
    // without a number, the pupil's point turns into a comma and cannot match it.
    const bool holdsNumber = !zolte::ReadAnswerParts(answer).numbers.empty();
    if (!holdsNumber && answer.find('.') != std::string::npos) {
        findings.push_back(WithText(At(FindingKind::AnswerWithPoint, line), answer));
    }
    if (answer.size() > zolte::kAnswerBoxLength) {
        findings.push_back(
            WithNumber(WithText(At(FindingKind::AnswerTooLong, line), answer), answer.size()));
    }
    const std::string signs = SignsOffTheKeyboard(answer);
    if (!signs.empty()) {
        Finding finding = WithText(At(FindingKind::AnswerHardToType, line), answer);
        finding.signs = signs;
        findings.push_back(std::move(finding));
    }
}

// The statement lines of an exercise joined into one key; empty when it has none.
std::string StatementKey(const std::vector<std::string> &statement) {
    std::string key;
    for (const std::string &line : statement) {
        key += line;
        key += '\n';
    }
    return key;
}

// The lines of an exercise: from its '#' line to the line before the next one.
size_t LastLineOf(const ProblemFileReport &report, const ExerciseLayout &layout) {
    const std::vector<ExerciseLayout> &layouts = report.layout.exercises;
    const size_t next = static_cast<size_t>(&layout - layouts.data()) + 1;
    return next < layouts.size() ? layouts[next].startLine - 1 : report.lines.size();
}

// The checks of the draws of an exercise. Returns the exercise as a pupil meets it (its first draw
// when it draws its numbers), or nothing when no draw gives it.
std::optional<Exercise> CheckDrawnExercise(const ProblemFileReport &report,
                                           const ExerciseLayout &layout, const Exercise &exercise,
                                           std::vector<Finding> &findings) {
    std::vector<Finding> lines = CheckDrawLines(report.lines, layout.startLine,
                                                LastLineOf(report, layout), exercise.draw.Draws());
    findings.insert(findings.end(), lines.begin(), lines.end());
    std::vector<Finding> names = CheckVariableNames(exercise.draw.variables);
    findings.insert(findings.end(), names.begin(), names.end());
    if (!exercise.draw.Draws()) {
        return exercise;
    }
    DrawCheck check = CheckDraws(exercise, layout);
    findings.insert(findings.end(), check.findings.begin(), check.findings.end());
    return check.neverDrawn ? std::nullopt : std::move(check.firstDraw);
}

// The answer of the exercise as a pupil meets it (drawn, for one that draws its numbers).
void CheckShownAnswer(const Exercise &shown, const ExerciseLayout &layout,
                      std::vector<Finding> &findings) {
    if (zolte::teaching::LooksLikeForgottenAnswer(shown.expectedAnswer, shown.statement)) {
        // The other answer checks would advise how to write a sentence as the answer.
        findings.push_back(At(FindingKind::ForgottenAnswer, layout.textLines.front()));
    } else {
        CheckAnswer(shown.expectedAnswer, layout.textLines.front(), findings);
    }
}

// Returns the number of exercises that no draw gives.
size_t CheckExercises(const ProblemFileReport &report, std::vector<Finding> &findings) {
    for (const ExerciseLayout &layout : report.layout.exercises) {
        if (layout.leftOut) {
            findings.push_back(At(FindingKind::NoAnswer, layout.startLine));
        }
    }
    std::map<std::string, size_t> firstLineOfStatement;
    size_t neverDrawn = 0;
    for (const zolte::teaching::KeptExercise &kept : zolte::teaching::KeptExercises(report)) {
        const ExerciseLayout &layout = *kept.layout;
        const Exercise &exercise = *kept.exercise;
        if (exercise.theme.empty()) {
            findings.push_back(At(FindingKind::EmptyTheme, layout.startLine));
        }
        const std::optional<Exercise> shown =
            CheckDrawnExercise(report, layout, exercise, findings);
        neverDrawn += shown ? 0 : 1;
        if (shown) {
            CheckShownAnswer(*shown, layout, findings);
        }
        if (exercise.statement.empty()) {
            findings.push_back(At(FindingKind::NoStatement, layout.startLine));
            continue;
        }
        // The lines that the pupil sees: those of a draw, whose numbers may be longer or
        // shorter than their fields.
        const int areaLines =
            zolte::StatementAreaLineCount(shown ? shown->statement : exercise.statement);
        if (NeedsScrolling(areaLines)) {
            findings.push_back(WithNumber(At(FindingKind::NeedsScrolling, layout.startLine),
                                          static_cast<uintmax_t>(areaLines)));
        }
        const auto [first, isNew] =
            firstLineOfStatement.emplace(StatementKey(exercise.statement), layout.startLine);
        if (!isNew) {
            findings.push_back(
                WithNumber(At(FindingKind::SameStatement, layout.startLine), first->second));
        }
    }
    return neverDrawn;
}

} // namespace

bool IsNote(FindingKind kind) {
    return kind == FindingKind::VariableRange;
}

bool NeedsScrolling(int areaLines) {
    return areaLines > zolte::kStatementAreaLines;
}

bool IsError(FindingKind kind) {
    switch (kind) {
    case FindingKind::CannotOpen:
    case FindingKind::TooLarge:
    case FindingKind::TextBeforeFirstExercise:
    case FindingKind::NoExercise:
    case FindingKind::TooManyExercises:
        return true;
    default:
        return false;
    }
}

std::vector<Finding> CheckProblemFile(const ProblemFileReport &report) {
    std::vector<Finding> findings;
    size_t neverDrawn = 0;
    if (report.opened) {
        CheckLines(report, findings);
        neverDrawn = CheckExercises(report, findings);
    }
    // The refusal comes first of the whole file's findings.
    std::vector<Finding> refusal;
    CheckRefusal(report, neverDrawn, refusal);
    findings.insert(findings.begin(), refusal.begin(), refusal.end());
    std::stable_sort(findings.begin(), findings.end(),
                     [](const Finding &a, const Finding &b) { return a.line < b.line; });
    return findings;
}

bool PlayerRefuses(const ProblemFileReport &report, const std::vector<Finding> &findings) {
    return !report.valid || std::any_of(findings.begin(), findings.end(),
                                        [](const Finding &f) { return IsError(f.kind); });
}

size_t PlayableExerciseCount(const ProblemFileReport &report,
                             const std::vector<Finding> &findings) {
    const auto neverDrawn = std::count_if(findings.begin(), findings.end(), [](const Finding &f) {
        return f.kind == FindingKind::NeverDrawn;
    });
    return report.exercises.size() -
           std::min(report.exercises.size(), static_cast<size_t>(neverDrawn));
}
