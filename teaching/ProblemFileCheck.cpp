#include "ProblemFileCheck.h"

#include "AnswerMatch.h"
#include "DrawCheck.h"
#include "ProblemFile.h"

#include <algorithm>
#include <map>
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
    return !line.empty() && (line[0] == '\'' || line[0] == ';');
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
        const auto kept =
            std::count_if(report.layout.exercises.begin(), report.layout.exercises.end(),
                          [](const ExerciseLayout &e) { return !e.leftOut; });
        if (static_cast<size_t>(kept) <= neverDrawn) {
            findings.push_back(At(FindingKind::NoExercise));
        } else if (static_cast<size_t>(kept) > zolte::kMaxExercises) {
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
std::string StatementKey(const Exercise &exercise) {
    std::string key;
    for (const std::string &line : exercise.statement) {
        key += line;
        key += '\n';
    }
    return key;
}

// The lines of an exercise: from its '#' line to the line before the next one.
size_t LastLineOf(const ProblemFileReport &report, size_t layoutIndex) {
    const std::vector<ExerciseLayout> &layouts = report.layout.exercises;
    return layoutIndex + 1 < layouts.size() ? layouts[layoutIndex + 1].startLine - 1
                                            : report.lines.size();
}

// The checks of the draws of an exercise; the answer that they check is the one drawn.
// Returns whether no draw gives the exercise.
bool CheckDrawnExercise(const ProblemFileReport &report, size_t layoutIndex,
                        const Exercise &exercise, std::vector<Finding> &findings) {
    const ExerciseLayout &layout = report.layout.exercises[layoutIndex];
    std::vector<Finding> lines = CheckDrawLines(
        report.lines, layout.startLine, LastLineOf(report, layoutIndex), exercise.draw.Draws());
    findings.insert(findings.end(), lines.begin(), lines.end());
    if (!exercise.draw.Draws()) {
        CheckAnswer(exercise.expectedAnswer, layout.textLines.front(), findings);
        return false;
    }
    DrawCheck check = CheckDraws(exercise, layout);
    findings.insert(findings.end(), check.findings.begin(), check.findings.end());
    if (check.firstDraw) {
        CheckAnswer(check.firstDraw->expectedAnswer, layout.textLines.front(), findings);
    }
    return check.neverDrawn;
}

// Returns the number of exercises that no draw gives.
size_t CheckExercises(const ProblemFileReport &report, std::vector<Finding> &findings) {
    std::map<std::string, size_t> firstLineOfStatement;
    size_t kept = 0;
    size_t neverDrawn = 0;
    for (size_t layoutIndex = 0; layoutIndex < report.layout.exercises.size(); ++layoutIndex) {
        const ExerciseLayout &layout = report.layout.exercises[layoutIndex];
        if (layout.leftOut) {
            findings.push_back(At(FindingKind::NoAnswer, layout.startLine));
            continue;
        }
        if (kept >= report.exercises.size()) {
            break;
        }
        const Exercise &exercise = report.exercises[kept++];
        if (exercise.theme.empty()) {
            findings.push_back(At(FindingKind::EmptyTheme, layout.startLine));
        }
        neverDrawn += CheckDrawnExercise(report, layoutIndex, exercise, findings) ? 1 : 0;
        const std::string statement = StatementKey(exercise);
        if (statement.empty()) {
            findings.push_back(At(FindingKind::NoStatement, layout.startLine));
            continue;
        }
        const auto [first, isNew] = firstLineOfStatement.emplace(statement, layout.startLine);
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
