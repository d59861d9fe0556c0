/*
 * Reads the editor's text once, at construction, into a report, then derives the findings and the
 * played exercises from it; the other methods only look these up.
 */
#include "ProblemFileDocument.h"

#include "CountText.h"
#include "ProblemFile.h"
#include "TerminalText.h"

#include <algorithm>

namespace zolte::teaching {

ProblemFileDocument::ProblemFileDocument(std::string utf8)
    : text_(std::move(utf8)), report_(ReportProblemText(text_)) {
    findings_ = CheckProblemFile(report_);
    // An error kind left in the list would make PlayerRefuses, and so SummaryText, report a
    // refusal.
    std::erase_if(findings_,
                  [](const Finding &finding) { return finding.kind == FindingKind::CannotOpen; });
    exercises_ = KeptExercises(report_);
}

std::optional<KeptExercise> ProblemFileDocument::ExerciseAtLine(size_t line) const {
    const auto after = std::upper_bound(
        exercises_.begin(), exercises_.end(), line,
        [](size_t wanted, const KeptExercise &kept) { return wanted < kept.layout->startLine; });
    if (after == exercises_.begin()) {
        return std::nullopt;
    }
    return *(after - 1);
}

std::string ProblemFileDocument::SummaryText() const {
    // Exercises that no draw gives are left out, and a file left with none is refused.
    if (PlayerRefuses(report_, findings_)) {
        return RefusedFileText() + ".";
    }
    return "ZOLTE joue ce fichier : " +
           CountText(PlayableExerciseCount(report_, findings_), "exercice", "exercices") + ".";
}

std::string RefusedFileText() {
    return "ZOLTE refuse ce fichier (« " + Windows1252ToUtf8(kRefusedProblemFileText) + " »)";
}

} // namespace zolte::teaching
