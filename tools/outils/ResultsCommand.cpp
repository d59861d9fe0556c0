#include "Commands.h"
#include "CsvLine.h"
#include "DataFolder.h"
#include "HelpTexts.h"
#include "PupilFolder.h"
#include "PupilId.h"
#include "PupilResults.h"
#include "TerminalText.h"
#include "TextTable.h"
#include "Usage.h"

namespace {

// The pupils named on the command line, each cut to 8 characters as the player cuts it, or
// all of the folder's; a pupil without a readable file is reported and left out. Damaged score
// files are reported, or damaged journals for the history.
bool GatherResults(const CommandLine &line, const std::string &folder, bool history,
                   std::vector<PupilResults> &results, ToolContext &context) {
    bool allRead = true;
    std::vector<std::string> ids;
    if (line.words.size() > 1) {
        for (size_t i = 1; i < line.words.size(); ++i) {
            const std::string id = line.words[i].substr(0, zolte::kPupilIdLength);
            if (zolte::CheckPupilId(id).Ok()) {
                ids.push_back(id);
            } else {
                Failure("« " + EscapedUtf8(line.words[i]) + " » n'est pas un identifiant d'élève",
                        context);
                allRead = false;
            }
        }
    } else if (const auto found = PupilIdsIn(folder)) {
        ids = *found;
    } else {
        Failure("impossible de lire le dossier des élèves " + folder, context);
        return false;
    }
    for (const std::string &id : ids) {
        PupilResults pupil = ReadPupilResults(folder, id);
        const std::vector<std::string> &problems =
            history && pupil.scoreFileRead ? pupil.journalProblems : pupil.scoreFileProblems;
        for (const std::string &problem : problems) {
            Failure(problem, context);
            allRead = false;
        }
        if (pupil.scoreFileRead) {
            results.push_back(std::move(pupil));
        }
    }
    return allRead;
}

void PrintTable(const std::vector<PupilResults> &results, std::ostream &out) {
    if (results.empty()) {
        return;
    }
    TextTable table({{"Élève"},
                     {"Nom"},
                     {"Fichier"},
                     {"Programme"},
                     {"Séries", TextTable::Align::Right},
                     {"Meilleur score", TextTable::Align::Right}});
    for (const PupilResults &pupil : results) {
        for (const ResultRow &row : ResultRows(pupil)) {
            const std::string name = row.name1 + ' ' + row.name2;
            if (!row.series) {
                table.AddRow({row.id, name, "aucun résultat"});
                continue;
            }
            table.AddRow({row.id, name, row.exerciseFile, row.program, std::to_string(*row.series),
                          std::to_string(*row.bestScore)});
        }
    }
    table.Print(out);
}

void PrintCsv(const std::vector<PupilResults> &results, std::ostream &out) {
    constexpr char kSeparator = ';';
    out << zolte::JoinCsvLine(
               {"identifiant", "nom1", "nom2", "fichier", "programme", "series", "meilleur_score"},
               kSeparator)
        << '\n';
    const auto number = [](const std::optional<int> &value) {
        return value ? std::to_string(*value) : std::string();
    };
    for (const PupilResults &pupil : results) {
        for (const ResultRow &row : ResultRows(pupil)) {
            out << zolte::JoinCsvLine({row.id, row.name1, row.name2, row.exerciseFile, row.program,
                                       number(row.series), number(row.bestScore)},
                                      kSeparator)
                << '\n';
        }
    }
}

void PrintHistoryTable(const std::vector<PupilResults> &results, std::ostream &out) {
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
    for (const PupilResults &pupil : results) {
        for (const zolte::JournalEntry &entry : pupil.journal.entries) {
            table.AddRow({pupil.shownId, EscapedUtf8(entry.dateTime),
                          EscapedUtf8(entry.problemFile), EscapedUtf8(entry.program),
                          std::to_string(entry.score), std::to_string(entry.exercises),
                          std::to_string(entry.firstTry), std::to_string(entry.afterWrongAnswers),
                          std::to_string(entry.revealed), std::to_string(entry.durationSeconds)});
        }
    }
    table.Print(out);
}

void PrintHistoryCsv(const std::vector<PupilResults> &results, std::ostream &out) {
    constexpr char kSeparator = ';';
    out << zolte::JoinCsvLine({"identifiant", "date", "fichier", "programme", "score", "exercices",
                               "premier_essai", "apres_erreurs", "reveles", "duree_s"},
                              kSeparator)
        << '\n';
    for (const PupilResults &pupil : results) {
        for (const zolte::JournalEntry &entry : pupil.journal.entries) {
            out << zolte::JoinCsvLine(
                       {pupil.shownId, EscapedUtf8(entry.dateTime), EscapedUtf8(entry.problemFile),
                        EscapedUtf8(entry.program), std::to_string(entry.score),
                        std::to_string(entry.exercises), std::to_string(entry.firstTry),
                        std::to_string(entry.afterWrongAnswers), std::to_string(entry.revealed),
                        std::to_string(entry.durationSeconds)},
                       kSeparator)
                << '\n';
        }
    }
}

bool AnySeries(const std::vector<PupilResults> &results) {
    for (const PupilResults &pupil : results) {
        if (!pupil.journal.entries.empty()) {
            return true;
        }
    }
    return false;
}

} // namespace

int RunResults(const CommandLine &line, ToolContext &context) {
    if (line.help) {
        context.out << kResultsHelp;
        return kExitSuccess;
    }
    const std::string command = "resultats";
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
    const bool allRead = GatherResults(line, folder->path, history, results, context);
    if (history && csv) {
        PrintHistoryCsv(results, context.out);
    } else if (history && !AnySeries(results)) {
        context.out << "Aucune série dans le journal.\n";
    } else if (history) {
        PrintHistoryTable(results, context.out);
    } else if (csv) {
        PrintCsv(results, context.out);
    } else if (results.empty() && allRead) {
        context.out << "Aucun élève dans ce dossier.\n";
    } else {
        PrintTable(results, context.out);
    }
    return allRead ? kExitSuccess : kExitFailure;
}
