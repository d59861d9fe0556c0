// analyse: what the class did with one problem file, exercise by exercise, from the pupils'
// journals of exercises.
#include "Commands.h"
#include "DataFolder.h"
#include "ExerciseAnalysis.h"
#include "HelpTexts.h"
#include "PupilFolder.h"
#include "TerminalText.h"
#include "TextTable.h"
#include "Usage.h"

namespace {

using zolte::teaching::ExerciseStats;
using zolte::teaching::ProblemFileAnalysis;

// The value is already a percentage, so nothing is scaled: 75 gives "75 %", with the space French
// puts before the sign.
std::string Percent(int value) {
    return std::to_string(value) + " %";
}

// Prints one row for each exercise of the analysis, in the order the analysis holds them.
void PrintExercises(const ProblemFileAnalysis &analysis, ToolContext &context) {
    TextTable table({{"N°", TextTable::Align::Right},
                     {"Thème"},
                     {"Réponse"},
                     {"Élèves", TextTable::Align::Right},
                     {"Fois", TextTable::Align::Right},
                     {"1er essai", TextTable::Align::Right},
                     {"Révélée", TextTable::Align::Right},
                     {"Temps médian", TextTable::Align::Right},
                     {"Réponses fausses fréquentes"}});
    for (const ExerciseStats &stats : analysis.exercises) {
        // The nine cells follow the order of the nine headings above; a column added, moved or
        // removed must change in both places. The theme and the expected answer are free text, so
        // they are escaped before they reach the terminal.
        table.AddRow({std::to_string(stats.number), EscapedUtf8(stats.theme),
                      EscapedUtf8(stats.expectedAnswer), std::to_string(stats.pupils),
                      std::to_string(stats.shown), Percent(stats.FirstTryPercent()),
                      Percent(stats.RevealedPercent()), std::to_string(stats.medianSeconds) + " s",
                      zolte::teaching::WrongAnswersText(stats.frequentWrongAnswers)});
    }
    table.Print(context.out);
}

// Prints a line for every pupil of the analysis, including those who missed nothing, who get
// "aucun".
void PrintMisses(const ProblemFileAnalysis &analysis, ToolContext &context) {
    context.out << "\nExercices manqués (la dernière fois, pas au premier essai) :\n";
    for (const zolte::teaching::PupilExercises &pupil : analysis.pupils) {
        std::string missed;
        for (const int number : pupil.Missed()) {
            // The separator goes before each number but the first, so that misses 3 and 7 give "3,
            // 7" and no misses leave the text empty, which the line below relies on.
            missed += (missed.empty() ? "" : ", ") + std::to_string(number);
        }
        context.out << "  " << EscapedUtf8(pupil.id) << " (" << EscapedUtf8(pupil.name)
                    << ") : " << (missed.empty() ? "aucun" : missed) << '\n';
    }
}

// Each time a pupil met each exercise: the outcome, the wrong answers and the sheet's lines.
void PrintDetail(const ProblemFileAnalysis &analysis, ToolContext &context) {
    // Grouped by exercise first, then by attempt, so a pupil who met the same exercise twice has
    // two entries under its number.
    for (const auto &[number, attempts] : analysis.attempts) {
        context.out << "\nExercice " << number << " :\n";
        for (const zolte::teaching::PupilAttempt &attempt : attempts) {
            const zolte::ExerciseEntry &entry = attempt.entry;
            context.out << "  " << EscapedUtf8(attempt.pupilId) << ", "
                        << EscapedUtf8(entry.dateTime) << " : "
                        << zolte::teaching::OutcomeText(entry.outcome) << ", " << entry.seconds
                        << " s\n";
            for (const std::string &answer : entry.wrongAnswers) {
                context.out << "    réponse fausse : " << EscapedUtf8(answer) << '\n';
            }
            for (const std::string &calculation : entry.calculations) {
                context.out << "    calcul : " << EscapedUtf8(calculation) << '\n';
            }
        }
    }
}

} // namespace

// Checks the request from the cheapest test to the costliest: help, switches, operands, folder,
// then the analysis itself. Results go to context.out, and the count of damaged lines to
// context.err. An unread journal does not stop the report, but it makes the exit status a failure
// on each path after the analysis.
int RunAnalyse(const CommandLine &line, ToolContext &context) {
    if (line.help) {
        context.out << kAnalyseHelp;
        return kExitSuccess;
    }
    const std::string command = "analyse";
    // The parser accepts every switch the tool knows, so one meant for another command, such as
    // --remplacer, is refused here.
    if (const std::string wrong = UnexpectedSwitch(line, {"--csv", "--detail"}, command);
        !wrong.empty()) {
        return UsageError(wrong, command, context);
    }
    // The first word is the command itself, so two words mean exactly one problem file.
    if (line.words.size() != 2) {
        return UsageError("il faut un seul fichier de problèmes", command, context);
    }
    const std::optional<DataFolder> folder = FindDataFolder(line, context);
    if (!folder) {
        return kExitFailure;
    }
    // The line that names the folder is left out with --csv, since it would otherwise come before
    // the table in the same output and spoil it for a program that reads it.
    const bool csv = line.Has("--csv");
    if (!csv) {
        SayDataFolder(*folder, context.out);
    }
    if (!IsFolder(folder->path)) {
        return Failure("le dossier des élèves " + folder->path + " n'existe pas", context);
    }
    const ProblemFileAnalysis analysis =
        zolte::teaching::AnalyseProblemFile(folder->path, line.words[1]);
    // The result of Failure is dropped on purpose: each unread journal is reported and the loop
    // goes on. The exit status is settled later from the same list.
    for (const std::string &journal : analysis.unreadJournals) {
        Failure("impossible de lire " + EscapedUtf8(journal), context);
    }
    // Damaged lines are only counted and reported; unlike unread journals, they leave the exit
    // status alone. A count of 1 takes the singular text, 2 or more the plural.
    if (analysis.damagedLines > 0) {
        context.err << "zolte-outils : " << analysis.damagedLines
                    << (analysis.damagedLines > 1 ? " lignes abîmées des journaux sautées\n"
                                                  : " ligne abîmée des journaux sautée\n");
    }
    // Comes before the test for an empty analysis, so the CSV is written even when nobody has
    // played the file, without the French sentence. --detail has no effect here.
    if (csv) {
        context.out << zolte::teaching::AnalysisCsv(analysis);
        return analysis.unreadJournals.empty() ? kExitSuccess : kExitFailure;
    }
    context.out << "Fichier de problèmes : " << EscapedUtf8(analysis.problemFile) << '\n';
    // A file nobody has played is a normal answer, not an error: the status is a success unless a
    // journal could not be read.
    if (analysis.exercises.empty()) {
        context.out << "Aucun élève n'a encore joué ce fichier dans une série notée.\n";
        return analysis.unreadJournals.empty() ? kExitSuccess : kExitFailure;
    }
    context.out << analysis.pupils.size()
                << (analysis.pupils.size() > 1 ? " élèves l'ont joué.\n\n"
                                               : " élève l'a joué.\n\n");
    PrintExercises(analysis, context);
    PrintMisses(analysis, context);
    if (line.Has("--detail")) {
        PrintDetail(analysis, context);
    }
    return analysis.unreadJournals.empty() ? kExitSuccess : kExitFailure;
}
