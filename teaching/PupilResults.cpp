#include "PupilResults.h"

#include "PupilId.h"
#include "ScoreFileDamage.h"
#include "ScoreFileReadingText.h"
#include "TerminalText.h"
#include "Utf8Text.h"

namespace {

std::string DamagedLinesText(size_t count) {
    return std::to_string(count) +
           (count > 1 ? " lignes abîmées ignorées" : " ligne abîmée ignorée");
}

} // namespace

PupilResults ReadPupilResults(const std::string &folder, const std::string &id) {
    PupilResults pupil;
    pupil.id = id;
    pupil.shownId = EscapedUtf8(id);
    const zolte::ScoreFileReading reading = zolte::ReadScoreFileContents(
        folder, id + std::string(zolte::kScoreFileExtension), pupil.contents);
    pupil.scoreFileRead = reading == zolte::ScoreFileReading::Read;
    if (!pupil.scoreFileRead) {
        pupil.scoreFileProblems.push_back(
            "aucun fichier lisible pour l'élève « " + pupil.shownId +
            " » : " + ScoreFileReadingText(reading, pupil.shownId + ".sco"));
    } else {
        for (const std::string &damage : ScoreFileDamage(pupil.contents)) {
            pupil.scoreFileProblems.push_back(pupil.shownId + ".sco : fichier abîmé : " + damage);
        }
    }
    const std::string journalName = EscapedUtf8(zolte::JournalFileName(id));
    if (!zolte::ReadJournal(folder, id, pupil.journal)) {
        pupil.journalProblems.push_back(journalName + " : impossible de lire le journal");
    } else if (pupil.journal.damagedLines > 0) {
        pupil.journalProblems.push_back(journalName + " : " +
                                        DamagedLinesText(pupil.journal.damagedLines));
    }
    return pupil;
}

bool EntryHasKey(const zolte::JournalEntry &entry, const std::string &exerciseFile,
                 const std::string &programName) {
    return zolte::Utf8ToWindows1252(entry.problemFile).substr(0, zolte::kKeyWidth) ==
               exerciseFile &&
           zolte::Utf8ToWindows1252(entry.program).substr(0, zolte::kKeyWidth) == programName;
}

std::vector<ResultRow> ResultRows(const PupilResults &pupil) {
    ResultRow names;
    names.id = pupil.shownId;
    names.name1 = ToTerminal(pupil.contents.header.name1);
    names.name2 = ToTerminal(pupil.contents.header.name2);
    if (pupil.contents.records.empty()) {
        return {names};
    }
    std::vector<ResultRow> rows;
    for (const zolte::ScoreRecord &record : pupil.contents.records) {
        ResultRow row = names;
        row.exerciseFile = ToTerminal(record.exerciseFile);
        row.program = ToTerminal(record.programName);
        row.series = record.runCount;
        row.bestScore = record.bestScore;
        for (const zolte::JournalEntry &entry : pupil.journal.entries) {
            if (EntryHasKey(entry, record.exerciseFile, record.programName)) {
                row.lastScore = entry.score;
                row.lastDate = entry.dateTime;
            }
        }
        rows.push_back(std::move(row));
    }
    return rows;
}
