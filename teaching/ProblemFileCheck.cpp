#include "ProblemFileCheck.h"

#include "AnswerMatch.h"
#include "ForgottenAnswer.h"
#include "KeptExercises.h"
#include "ProblemFile.h"
#include "ProblemLineKind.h"
#include "StatementArea.h"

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
    return zolte::ProblemLineKindOf(line) == zolte::ProblemLineKind::Comment;
}

void CheckRefusal(const ProblemFileReport &report, std::vector<Finding> &findings) {
    if (report.tooLarge) {
        findings.push_back(WithNumber(At(FindingKind::TooLarge), report.fileSize));
    } else if (!report.opened) {
        findings.push_back(At(FindingKind::CannotOpen));
    } else if (report.layout.contentBeforeFirstExercise != 0) {
        findings.push_back(
            At(FindingKind::TextBeforeFirstExercise, report.layout.contentBeforeFirstExercise));
    } else {
        const size_t kept = zolte::teaching::KeptExerciseCount(report.layout);
        if (kept == 0) {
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

void CheckExercises(const ProblemFileReport &report, std::vector<Finding> &findings) {
    for (const ExerciseLayout &layout : report.layout.exercises) {
        if (layout.leftOut) {
            findings.push_back(At(FindingKind::NoAnswer, layout.startLine));
        }
    }
    std::map<std::string, size_t> firstLineOfStatement;
    for (const zolte::teaching::KeptExercise &kept : zolte::teaching::KeptExercises(report)) {
        const ExerciseLayout &layout = *kept.layout;
        const Exercise &exercise = *kept.exercise;
        if (exercise[zolte::kThemeText].empty()) {
            findings.push_back(At(FindingKind::EmptyTheme, layout.startLine));
        }
        const std::vector<std::string> statement = zolte::teaching::StatementLines(exercise);
        const std::string &answer = exercise[zolte::kExpectedAnswerText];
        if (zolte::teaching::LooksLikeForgottenAnswer(answer, statement)) {
            // The other answer checks would advise how to write a sentence as the answer.
            findings.push_back(At(FindingKind::ForgottenAnswer, layout.textLines.front()));
        } else {
            CheckAnswer(answer, layout.textLines.front(), findings);
        }
        if (statement.empty()) {
            findings.push_back(At(FindingKind::NoStatement, layout.startLine));
            continue;
        }
        const int areaLines = zolte::StatementAreaLineCount(statement);
        if (NeedsScrolling(areaLines)) {
            findings.push_back(WithNumber(At(FindingKind::NeedsScrolling, layout.startLine),
                                          static_cast<uintmax_t>(areaLines)));
        }
        const auto [first, isNew] =
            firstLineOfStatement.emplace(StatementKey(statement), layout.startLine);
        if (!isNew) {
            findings.push_back(
                WithNumber(At(FindingKind::SameStatement, layout.startLine), first->second));
        }
    }
}

} // namespace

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
    CheckRefusal(report, findings);
    if (report.opened) {
        CheckLines(report, findings);
        CheckExercises(report, findings);
    }
    std::stable_sort(findings.begin(), findings.end(),
                     [](const Finding &a, const Finding &b) { return a.line < b.line; });
    return findings;
}
