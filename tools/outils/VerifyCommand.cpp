#include "Commands.h"
#include "CountText.h"
#include "FileProblem.h"
#include "FindingText.h"
#include "HelpTexts.h"
#include "KeptExercises.h"
#include "ProblemFile.h"
#include "ProblemFileCheck.h"
#include "Series.h"
#include "StatementArea.h"
#include "TerminalText.h"
#include "Usage.h"

#include <algorithm>

namespace {

std::string Quoted(const std::string &text) {
    return "« " + text + " »";
}

void PrintFindings(const std::string &fileName, const std::vector<Finding> &findings,
                   std::ostream &out) {
    for (const Finding &finding : findings) {
        out << fileName;
        if (finding.line != 0) {
            out << ':' << finding.line;
        }
        out << (IsError(finding.kind) ? ": erreur : " : ": avertissement : ")
            << FindingText(finding) << '\n';
    }
}

void PrintSummary(const std::string &fileName, const zolte::ProblemFileReport &report,
                  std::ostream &out) {
    out << fileName << " : ";
    if (!report.valid) {
        if (report.opened) {
            out << "lu en " << zolte::TextEncodingName(report.encoding) << ", ";
        }
        out << "refusé par ZOLTE (« " << Windows1252ToUtf8(zolte::kRefusedProblemFileText)
            << " »)\n";
        return;
    }
    const size_t count = report.exercises.size();
    const auto played = static_cast<int16_t>(std::min<size_t>(count, zolte::kMaxPlayedCount));
    out << "lu en " << zolte::TextEncodingName(report.encoding) << ", "
        << zolte::teaching::CountText(count, "exercice", "exercices") << " ; une série en joue "
        << played << ", à " << zolte::PointsPerExercise(played) << " points chacun\n";
}

// A theme that the player's theme label cuts at 100 %.
void PrintLongThemeWarning(const std::string &fileName, size_t line,
                           const zolte::Exercise &exercise, std::ostream &out) {
    if (!zolte::ThemeLabelShowsWhole(zolte::ThemeLabel(exercise[zolte::kThemeText]))) {
        out << fileName << ':' << line
            << ": avertissement : thème trop long pour être lu en entier à 100 % ; ZOLTE le "
               "coupe et le montre entier dans son info-bulle\n";
    }
}

// Each exercise of the set as a series shows it, with its expected answer, in file order. A
// file of at most ten exercises is played whole, each at some position of the series; of a
// longer one a series draws ten, so no exercise has a position of its own.
void PrintPreview(const std::string &fileName, const zolte::ProblemFileReport &report,
                  std::ostream &out) {
    const size_t count = report.exercises.size();
    const auto played = static_cast<int16_t>(std::min<size_t>(count, zolte::kMaxPlayedCount));
    const bool playedWhole = count == static_cast<size_t>(played);
    if (!playedWhole) {
        out << "\nUne série tire " << played << " de ces " << count
            << " exercices au hasard, montrés de "
            << Quoted(EscapedWindows1252(zolte::PositionLabel(0, played))) << " à "
            << Quoted(EscapedWindows1252(zolte::PositionLabel(played - 1, played))) << ".\n";
    }
    for (const zolte::teaching::KeptExercise &kept : zolte::teaching::KeptExercises(report)) {
        const zolte::Exercise &exercise = *kept.exercise;
        const size_t index = kept.position - 1;
        out << "\n--- " << fileName << ':' << kept.layout->startLine << " : exercice "
            << kept.position << " ---\n";
        out << EscapedWindows1252(zolte::ThemeLabel(exercise[zolte::kThemeText])) << '\n';
        if (playedWhole) {
            out << EscapedWindows1252(zolte::PositionLabel(static_cast<int16_t>(index), played))
                << '\n';
        }
        for (const std::string &statementLine : zolte::teaching::StatementLines(exercise)) {
            out << EscapedWindows1252(statementLine) << '\n';
        }
        out << "Réponse attendue : " << EscapedWindows1252(exercise[zolte::kExpectedAnswerText])
            << '\n';
        PrintLongThemeWarning(fileName, kept.layout->startLine, exercise, out);
    }
    out << '\n';
}

} // namespace

int RunVerify(const CommandLine &line, ToolContext &context) {
    if (line.help) {
        context.out << kVerifyHelp;
        return kExitSuccess;
    }
    const std::string command = "verifier";
    if (const std::string wrong = UnexpectedSwitch(line, {"--apercu"}, command); !wrong.empty()) {
        return UsageError(wrong, command, context);
    }
    if (line.words.size() < 2) {
        return UsageError("il manque le fichier de problèmes à vérifier", command, context);
    }
    bool anyError = false;
    for (size_t i = 1; i < line.words.size(); ++i) {
        const std::string &fileName = line.words[i];
        const zolte::ProblemFileReport report = zolte::ReportProblemFile(fileName);
        std::vector<Finding> findings = CheckProblemFile(report);
        for (Finding &finding : findings) {
            if (finding.kind == FindingKind::CannotOpen) {
                finding.text = zolte::teaching::CannotReadReason(fileName);
            }
        }
        PrintFindings(fileName, findings, context.out);
        if (line.Has("--apercu") && report.valid) {
            PrintPreview(fileName, report, context.out);
        }
        PrintSummary(fileName, report, context.out);
        anyError = anyError || !report.valid;
    }
    return anyError ? kExitFailure : kExitSuccess;
}
