/*
 * Runs the command that checks problem files and, on request, previews their exercises. RunVerify
 * settles the switches and the number of draws before it reads a file, then takes the files one by
 * one: a report is loaded, findings are derived from it, and both feed the printing functions.
 * Findings come first, then the preview, then a one-line summary. Results go to the output stream,
 * while command-line mistakes go through UsageError.
 */
#include "Commands.h"
#include "CountText.h"
#include "ExerciseDraw.h"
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
#include <charconv>

namespace {

// The most drawn versions of an exercise that the preview shows.
constexpr int kMaxPreviewDraws = 100;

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
        out << (IsError(finding.kind)  ? ": erreur : "
                : IsNote(finding.kind) ? ": note : "
                                       : ": avertissement : ")
            << FindingText(finding) << '\n';
    }
}

void PrintSummary(const std::string &fileName, const zolte::ProblemFileReport &report,
                  const std::vector<Finding> &findings, std::ostream &out) {
    out << fileName << " : ";
    if (PlayerRefuses(report, findings)) {
        // A file that could not be opened has no encoding worth naming, so its refusal follows the
        // file name directly.
        if (report.opened) {
            out << "lu en " << zolte::TextEncodingName(report.encoding) << ", ";
        }
        out << "refusé par ZOLTE (« " << Windows1252ToUtf8(zolte::kRefusedProblemFileText)
            << " »)\n";
        return;
    }
    const size_t count = PlayableExerciseCount(report, findings);
    // The count is capped before the cast: 40000 exercises would not fit in an int16_t, while the
    // capped value does.
    const auto played = static_cast<int16_t>(std::min<size_t>(count, zolte::kMaxPlayedCount));
    out << "lu en " << zolte::TextEncodingName(report.encoding) << ", "
        << zolte::teaching::CountText(count, "exercice", "exercices") << " ; une série en joue "
        << played << ", à " << zolte::PointsPerExercise(played) << " points chacun\n";
}

// A theme that the player's theme label cuts at 100 %.
void PrintLongThemeWarning(const std::string &fileName, size_t line,
                           const zolte::Exercise &exercise, std::ostream &out) {
    // This warning is written straight to the output and is not a Finding, so it appears only in a
    // preview and has no effect on the exit status.
    if (!zolte::ThemeLabelShowsWhole(zolte::ThemeLabel(exercise.theme))) {
        out << fileName << ':' << line
            << ": avertissement : thème trop long pour être lu en entier à 100 % ; ZOLTE le "
               "coupe et le montre entier dans son info-bulle\n";
    }
}

// The exercise as a series shows it: theme, position when it has one, statement and answer.
void PrintExercise(const std::string &fileName, size_t line, const zolte::Exercise &exercise,
                   const std::optional<std::string> &position, std::ostream &out) {
    out << EscapedWindows1252(zolte::ThemeLabel(exercise.theme)) << '\n';
    if (position) {
        out << *position << '\n';
    }
    for (const std::string &statementLine : exercise.statement) {
        out << EscapedWindows1252(statementLine) << '\n';
    }
    out << "Réponse attendue : " << EscapedWindows1252(exercise.expectedAnswer) << '\n';
    // The theme is checked on the exercise received here, so a drawn exercise is checked again for
    // each of its versions.
    PrintLongThemeWarning(fileName, line, exercise, out);
}

// Each exercise of the set as a series shows it, with its expected answer, in file order; an
// exercise whose numbers are drawn, in `draws` drawn versions, and one that no draw gives with
// a word that says so. A file of at most ten exercises is played whole, each at some position of
// the series; of a longer one a series draws ten, so no exercise has a position of its own.
void PrintPreview(const std::string &fileName, const zolte::ProblemFileReport &report,
                  const std::vector<Finding> &findings, int draws, std::ostream &out) {
    const size_t count = PlayableExerciseCount(report, findings);
    const auto played = static_cast<int16_t>(std::min<size_t>(count, zolte::kMaxPlayedCount));
    // True when the cap changed nothing. With 7 exercises played is 7 and each gets a position;
    // with more than the cap the two numbers differ and only the range of positions is announced,
    // from index 0 to played - 1.
    const bool playedWhole = count == static_cast<size_t>(played);
    if (!playedWhole) {
        out << "\nUne série tire " << played << " de ces " << count
            << " exercices au hasard, montrés de "
            << Quoted(EscapedWindows1252(zolte::PositionLabel(0, played))) << " à "
            << Quoted(EscapedWindows1252(zolte::PositionLabel(played - 1, played))) << ".\n";
    }
    size_t shown = 0;
    for (const zolte::teaching::KeptExercise &kept : zolte::teaching::KeptExercises(report)) {
        const zolte::Exercise &exercise = *kept.exercise;
        const size_t line = kept.layout->startLine;
        // Findings carry no link to an exercise, so the two are matched by line: a NeverDrawn
        // finding must bear the line on which the exercise starts.
        const bool neverDrawn =
            std::any_of(findings.begin(), findings.end(), [&](const Finding &f) {
                return f.kind == FindingKind::NeverDrawn && f.line == line;
            });
        if (neverDrawn) {
            out << "\n--- " << fileName << ':' << line << " ---\n"
                << "Aucun tirage ne donne cet exercice : ZOLTE le laisse de côté.\n";
            continue;
        }
        // The number rises only here, after the exercises that no draw gives have been skipped. If
        // the second of three is skipped, the others are numbered 1 and 2, with position indexes 0
        // and 1, in step with the count of playable exercises.
        out << "\n--- " << fileName << ':' << line << " : exercice " << ++shown << " ---\n";
        std::optional<std::string> position;
        if (playedWhole) {
            position =
                EscapedWindows1252(zolte::PositionLabel(static_cast<int16_t>(shown - 1), played));
        }
        // An exercise without drawn numbers is printed once, whatever the number of draws; the
        // loop below then does not run, as its condition asks Draws() again.
        if (!exercise.draw.Draws()) {
            PrintExercise(fileName, line, exercise, position, out);
        }
        // Each version is drawn afresh from the exercise of the file, not from the version before
        // it, and all of them show the same position.
        for (int draw = 1; exercise.draw.Draws() && draw <= draws; ++draw) {
            // A condition met in a few tries only may, rarely, fail a thousand in a row.
            const std::optional<zolte::Exercise> drawn = zolte::DrawExercise(exercise);
            out << "(tirage " << draw << " sur " << draws << ")\n";
            if (drawn) {
                PrintExercise(fileName, line, *drawn, position, out);
            } else {
                out << "Ce tirage n'a rien donné en " << zolte::kMaxDrawTries << " essais.\n";
            }
        }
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
    // Without --tirages, a preview shows one version of each drawn exercise.
    int draws = 1;
    if (line.draws) {
        const std::string &text = *line.draws;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), draws);
        // from_chars stops at the first character that is not part of the number and still reports
        // success, so the end must be compared too: "5x" reads 5 but leaves the x, and is refused.
        // An empty text or a number too large for an int comes back as an error, and "+5" fails
        // because from_chars takes no plus sign.
        if (error != std::errc() || end != text.data() + text.size() || draws < 1 ||
            draws > kMaxPreviewDraws) {
            return UsageError("le nombre de tirages doit être un entier de 1 à " +
                                  std::to_string(kMaxPreviewDraws) + " : « " + text + " »",
                              command, context);
        }
        if (!line.Has("--apercu")) {
            return UsageError("l'option --tirages ne s'emploie qu'avec --apercu", command, context);
        }
    }
    // The files start at words[1], so fewer than two words means that none was given.
    if (line.words.size() < 2) {
        return UsageError("il manque le fichier de problèmes à vérifier", command, context);
    }
    // A refused file does not stop the loop: the files after it are still checked, and the status
    // becomes a failure if at least one was refused. Warnings on a file that the player accepts
    // leave it a success.
    bool anyError = false;
    for (size_t i = 1; i < line.words.size(); ++i) {
        const std::string &fileName = line.words[i];
        const zolte::ProblemFileReport report = zolte::ReportProblemFile(fileName);
        std::vector<Finding> findings = CheckProblemFile(report);
        for (Finding &finding : findings) {
            // The check works from the report alone; the reason why the file cannot be read is
            // looked up here, by its name, before the findings are printed.
            if (finding.kind == FindingKind::CannotOpen) {
                finding.text = zolte::teaching::CannotReadReason(fileName);
            }
        }
        PrintFindings(fileName, findings, context.out);
        const bool refused = PlayerRefuses(report, findings);
        if (line.Has("--apercu") && !refused) {
            PrintPreview(fileName, report, findings, draws, context.out);
        }
        PrintSummary(fileName, report, findings, context.out);
        anyError = anyError || refused;
    }
    return anyError ? kExitFailure : kExitSuccess;
}
