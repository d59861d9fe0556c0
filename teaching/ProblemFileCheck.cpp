#include "ProblemFileCheck.h"

#include "ProblemFile.h"

#include <algorithm>
#include <map>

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

void CheckRefusal(const ProblemFileReport &report, std::vector<Finding> &findings) {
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
        if (kept == 0) {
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

void CheckAnswer(const std::string &answer, size_t line, std::vector<Finding> &findings) {
    if (answer.find_first_not_of(' ') == std::string::npos) {
        findings.push_back(At(FindingKind::BlankAnswer, line));
        return;
    }
    if (answer.front() == ' ') {
        findings.push_back(WithText(At(FindingKind::AnswerWithLeadingBlanks, line), answer));
    }
    if (answer.find('.') != std::string::npos) {
        findings.push_back(WithText(At(FindingKind::AnswerWithPoint, line), answer));
    }
}

// The statement lines of an exercise joined into one key; empty when it has none.
std::string StatementKey(const Exercise &exercise) {
    std::string key;
    for (size_t i = zolte::kFirstStatementText; i < exercise.size(); ++i) {
        key += exercise[i];
        key += '\n';
    }
    return key;
}

void CheckExercises(const ProblemFileReport &report, std::vector<Finding> &findings) {
    std::map<std::string, size_t> firstLineOfStatement;
    size_t kept = 0;
    for (const ExerciseLayout &layout : report.layout.exercises) {
        if (layout.leftOut) {
            findings.push_back(At(FindingKind::NoAnswer, layout.startLine));
            continue;
        }
        if (kept >= report.exercises.size()) {
            break;
        }
        const Exercise &exercise = report.exercises[kept++];
        if (exercise[zolte::kThemeText].empty()) {
            findings.push_back(At(FindingKind::EmptyTheme, layout.startLine));
        }
        CheckAnswer(exercise[zolte::kExpectedAnswerText], layout.textLines.front(), findings);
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
}

} // namespace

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
