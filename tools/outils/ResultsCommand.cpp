/*
 * Shows results either as a summary of each pupil's score file or as the history kept in the
 * journals, and either as a table or as CSV. The pupils are chosen and read first, with problems
 * reported on the way, and the readable ones are kept in a list that the four printing functions
 * share. The summary is printed from that list alone, while the history goes back to the folder to
 * read the journals. Problems make the exit status a failure but do not hold back what could be
 * read.
 */
#include "Commands.h"
#include "CsvLine.h"
#include "DataFolder.h"
#include "HelpTexts.h"
#include "PupilId.h"
#include "PupilResults.h"
#include "ResultsTable.h"
#include "TeacherFolder.h"
#include "TerminalText.h"
#include "TextTable.h"
#include "Usage.h"

namespace {

using zolte::teaching::PupilResults;
using zolte::teaching::ResultRow;

// The identifiers named on the command line, each cut to 8 characters as the player cuts it,
// or all of the folder's; none when the folder cannot be listed.
std::optional<std::vector<std::string>> ChosenIds(const CommandLine &line,
                                                  const std::string &folder, bool &allNamed,
                                                  ToolContext &context) {
    // The first word is the command itself, so one word means that no pupil was named.
    if (line.words.size() <= 1) {
        return zolte::ScoreFileIdsIn(folder);
    }
    std::vector<std::string> ids;
    for (size_t i = 1; i < line.words.size(); ++i) {
        const std::string id = line.words[i].substr(0, zolte::kPupilIdLength);
        // Checked after the cut, so a long identifier is judged by what is left of it. The message
        // shows the word as it was typed, because the user would not recognise the shortened form.
        if (zolte::CheckPupilId(id).Ok()) {
            ids.push_back(id);
        } else {
            Failure("« " + EscapedUtf8(line.words[i]) + " » n'est pas un identifiant d'élève",
                    context);
            // Only ever set to false here, so the caller has to start it at true. The remaining
            // identifiers are still handled.
            allNamed = false;
        }
    }
    return ids;
}

// The chosen pupils of a readable score file, read by `read`; a pupil without one is reported
// and left out, as is each problem of the part read.
template <class Read>
bool GatherPupils(const CommandLine &line, const std::string &folder, Read read,
                  std::vector<PupilResults> &pupils, ToolContext &context) {
    bool allRead = true;
    // The same flag goes through both steps: an invalid identifier and a problem in a file end in
    // the same failing status.
    const std::optional<std::vector<std::string>> ids = ChosenIds(line, folder, allRead, context);
    if (!ids) {
        Failure(zolte::teaching::UnlistedFolderText(folder), context);
        return false;
    }
    for (const std::string &id : *ids) {
        PupilResults pupil = read(folder, id);
        // Problems and readability are separate: a damaged file can report problems here and still
        // be kept below with the part that was read.
        for (const std::string &problem : pupil.scoreFileProblems) {
            Failure(problem, context);
            allRead = false;
        }
        if (pupil.scoreFileRead) {
            pupils.push_back(std::move(pupil));
        }
    }
    return allRead;
}

void PrintTable(const std::vector<PupilResults> &pupils, std::ostream &out) {
    // Without this, a table of titles alone would follow the messages when no named pupil could be
    // read.
    if (pupils.empty()) {
        return;
    }
    TextTable table({{"Élève"},
                     {"Nom"},
                     {"Fichier"},
                     {"Programme"},
                     {"Séries", TextTable::Align::Right},
                     {"Meilleur score", TextTable::Align::Right}});
    for (const PupilResults &pupil : pupils) {
        for (const ResultRow &row : ResultRows(pupil)) {
            const std::string name = row.name1 + ' ' + row.name2;
            // A pupil without results has one row with no series, shown with three cells. The test
            // also guards the values read below: the best score is taken without a check of its
            // own, relying on being set whenever the series count is.
            if (!row.series) {
                table.AddRow({row.id, name, "aucun résultat"});
                continue;
            }
            table.AddRow({row.id, name, CsvText(row, zolte::teaching::ResultColumn::ExerciseFile),
                          row.program, std::to_string(*row.series),
                          std::to_string(*row.bestScore)});
        }
    }
    table.Print(out);
}

void PrintCsv(const std::vector<PupilResults> &pupils, std::ostream &out) {
    // Written even without pupils, so that a spreadsheet or script finds the columns in an empty
    // export too.
    out << zolte::teaching::ResultsCsvTitleLine() << '\n';
    for (const PupilResults &pupil : pupils) {
        for (const ResultRow &row : ResultRows(pupil)) {
            out << zolte::teaching::ResultsCsvLine(row) << '\n';
        }
    }
}

// The ten titles have to stay in the order of the cells built by HistoryCells; nothing checks that
// they match.
const std::vector<std::string> kHistoryCsvTitles{
    "identifiant", "date",          "fichier",       "programme", "score",
    "exercices",   "premier_essai", "apres_erreurs", "reveles",   "duree_s"};

// Makes the cells for both the CSV and the table, so a change of order or number here has to be
// made in kHistoryCsvTitles and in the columns of PrintHistoryTable. The texts of the journal are
// escaped before they are shown; the numbers need no such care.
std::vector<std::string> HistoryCells(const PupilResults &pupil, const zolte::JournalEntry &entry) {
    return {pupil.shownId,
            EscapedUtf8(entry.dateTime),
            EscapedUtf8(entry.problemFile),
            EscapedUtf8(entry.program),
            std::to_string(entry.score),
            std::to_string(entry.exercises),
            std::to_string(entry.firstTry),
            std::to_string(entry.afterWrongAnswers),
            std::to_string(entry.revealed),
            std::to_string(entry.durationSeconds)};
}

// Each series of each pupil's journal, read a piece at a time: nothing of a journal is kept
// past its line. The problems of the journals are reported on the first pass only.
template <class OnCells>
bool ForEachSeries(const std::vector<PupilResults> &pupils, const std::string &folder,
                   bool reportProblems, OnCells onCells, ToolContext &context) {
    bool allRead = true;
    for (const PupilResults &pupil : pupils) {
        // A new scan for each pupil, so that what was counted in one journal is not blamed on the
        // next.
        zolte::JournalScan scan;
        const bool read = zolte::ScanJournal(
            folder, pupil.id,
            [&](zolte::JournalEntry &&entry) { onCells(HistoryCells(pupil, entry)); }, scan);
        // An empty text means that the journal had no problem. The result is noted on each pass,
        // even on the one that keeps quiet about it.
        if (const std::string problem =
                zolte::teaching::JournalScanProblem(folder, pupil.id, read, scan);
            !problem.empty()) {
            allRead = false;
            if (reportProblems) {
                Failure(problem, context);
            }
        }
    }
    return allRead;
}

bool PrintHistoryCsv(const std::vector<PupilResults> &pupils, const std::string &folder,
                     ToolContext &context) {
    context.out << zolte::JoinCsvLine(kHistoryCsvTitles, ';') << '\n';
    // One pass is enough for CSV, where a line needs no knowledge of the widths of the others, so
    // each series is written as soon as it is read.
    return ForEachSeries(
        pupils, folder, true,
        [&](const std::vector<std::string> &cells) {
            context.out << zolte::JoinCsvLine(cells, ';') << '\n';
        },
        context);
}

// The table's widths come from a first reading of the journals, its lines from a second.
bool PrintHistoryTable(const std::vector<PupilResults> &pupils, const std::string &folder,
                       ToolContext &context) {
    TextTable table({{"Élève"},
                     {"Date"},
                     {"Fichier"},
                     {"Programme"},
                     {"Score", TextTable::Align::Right},
                     {"Exercices", TextTable::Align::Right},
                     {"Premier essai", TextTable::Align::Right},
                     {"Après erreurs", TextTable::Align::Right},
                     {"Révélés", TextTable::Align::Right},
                     {"Durée (s)", TextTable::Align::Right}});
    size_t series = 0;
    // This first pass prints no series. It measures the cells and counts them, and it is also the
    // one that reports the problems, before the titles appear.
    const bool allRead = ForEachSeries(
        pupils, folder, true,
        [&](const std::vector<std::string> &cells) {
            table.Measure(cells);
            ++series;
        },
        context);
    // Tested before the titles, so that an empty history gives a sentence and not an empty table.
    // The status still depends on the reading: an unreadable journal also gives no series.
    if (series == 0) {
        context.out << "Aucune série dans le journal.\n";
        return allRead;
    }
    table.PrintTitles(context.out);
    // Problems are silenced here, as the first pass has already told them, and the result is
    // dropped for the same reason.
    ForEachSeries(
        pupils, folder, false,
        [&](const std::vector<std::string> &cells) { table.PrintRow(cells, context.out); },
        context);
    return allRead;
}

} // namespace

int RunResults(const CommandLine &line, ToolContext &context) {
    if (line.help) {
        context.out << kResultsHelp;
        return kExitSuccess;
    }
    const std::string command = "resultats";
    // Both switches are accepted, together or alone; any other is a usage error before the folder
    // is looked for.
    if (const std::string wrong = UnexpectedSwitch(line, {"--csv", "--historique"}, command);
        !wrong.empty()) {
        return UsageError(wrong, command, context);
    }
    const std::optional<DataFolder> folder = FindDataFolder(line, context);
    if (!folder) {
        return kExitFailure;
    }
    const bool csv = line.Has("--csv");
    const bool history = line.Has("--historique");
    // A spreadsheet reads standard output: the folder line must not reach it.
    SayDataFolder(*folder, csv ? context.err : context.out);
    std::vector<PupilResults> results;
    if (history) {
        // The history takes another reader than the summary below, because its series are read
        // from the journals afterwards.
        const bool allRead =
            GatherPupils(line, folder->path, zolte::teaching::ReadPupilScoreFile, results, context);
        // Kept in a variable and not called inside the condition below: there, && would skip the
        // printing as soon as one score file had a problem.
        const bool journalsRead = csv ? PrintHistoryCsv(results, folder->path, context)
                                      : PrintHistoryTable(results, folder->path, context);
        return allRead && journalsRead ? kExitSuccess : kExitFailure;
    }
    // Runs to its end before anything is printed, so the messages about problems come before the
    // results.
    const bool allRead =
        GatherPupils(line, folder->path, zolte::teaching::ReadPupilResults, results, context);
    if (csv) {
        PrintCsv(results, context.out);
    } else if (results.empty() && allRead) {
        context.out << "Aucun élève dans ce dossier.\n";
    } else {
        PrintTable(results, context.out);
    }
    return allRead ? kExitSuccess : kExitFailure;
}
