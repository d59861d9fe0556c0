/*
 * Gathers what a pupil's score file and journal say, with their problems as French text beside the
 * data. ReadPupilResults starts from ReadPupilScoreFile, then scans the journal entry by entry,
 * keeping only the last series for each key; ReadPupilJournal loads the entries themselves. The
 * two KeyOf functions give score records and journal entries the same kind of key, so that one can
 * be looked up by the other.
 */
#include "PupilResults.h"

#include "CountText.h"
#include "FileProblem.h"
#include "PupilId.h"
#include "ScoreFileDamage.h"
#include "ScoreFileReadingText.h"
#include "TerminalText.h"
#include "Utf8Text.h"

#include <algorithm>
#include <unordered_map>

namespace zolte::teaching {
namespace {

std::string JournalShownName(const std::string &id) {
    return EscapedUtf8(zolte::JournalFileName(id));
}

std::string JournalFailureText(const std::string &folder, const std::string &id) {
    return JournalShownName(id) + " : impossible de lire le journal : " +
           CannotReadReason(folder + zolte::JournalFileName(id));
}

std::string DamagedLinesText(const std::string &id, size_t count) {
    return JournalShownName(id) + " : " +
           CountText(count, "ligne abîmée ignorée", "lignes abîmées ignorées");
}

std::string KeyPart(const std::string &utf8) {
    // Converted before it is cut, so that the width counts one byte a character and no UTF-8
    // sequence is split. Names that agree in their first kKeyWidth characters give the same key.
    return zolte::Utf8ToWindows1252(utf8).substr(0, zolte::kKeyWidth);
}

} // namespace

RecordKey KeyOf(const zolte::ScoreRecord &record) {
    return {record.exerciseFile, record.programName};
}

RecordKey KeyOf(const zolte::JournalEntry &entry) {
    return {KeyPart(entry.problemFile), KeyPart(entry.program)};
}

PupilResults ReadPupilScoreFile(const std::string &folder, const std::string &id) {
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
        // Damage is only reported: the contents stay and scoreFileRead remains true.
        for (const std::string &damage : ScoreFileDamage(pupil.contents)) {
            pupil.scoreFileProblems.push_back(pupil.shownId + ".sco : fichier abîmé : " + damage);
        }
    }
    return pupil;
}

std::string JournalScanProblem(const std::string &folder, const std::string &id, bool read,
                               const JournalScan &scan) {
    // A failed read outranks damaged lines; an empty text means no problem.
    if (!read) {
        return JournalFailureText(folder, id);
    }
    return scan.damagedLines > 0 ? DamagedLinesText(id, scan.damagedLines) : std::string();
}

PupilResults ReadPupilResults(const std::string &folder, const std::string &id) {
    PupilResults pupil = ReadPupilScoreFile(folder, id);
    // The journal is read once, and each entry's names are turned into a key once for each
    // pair of names met: a pupil's journal repeats a few problem files many times.
    std::unordered_map<std::string, LastSeries *> byNames;
    std::string names;
    JournalScan scan;
    const bool read = ScanJournal(
        folder, id,
        [&](JournalEntry &&entry) {
            ++pupil.journalSeries;
            // The zero byte keeps pairs apart that would otherwise join alike, such as "ab" with
            // "c" and "a" with "bc".
            names.assign(entry.problemFile).append(1, '\0').append(entry.program);
            LastSeries *&last = byNames[names];
            if (last == nullptr) {
                // byNames keeps this address for later entries, so lastSeries must leave its
                // elements in place as others are added.
                last = &pupil.lastSeries[KeyOf(entry)];
                // Several pairs of names can share one key once cut, and so one LastSeries; the
                // search lists each full problem file name once.
                if (std::find(last->problemFiles.begin(), last->problemFiles.end(),
                              entry.problemFile) == last->problemFiles.end()) {
                    last->problemFiles.push_back(entry.problemFile);
                }
            }
            // Each entry overwrites the one before, so the last one scanned for the key remains.
            last->score = entry.score;
            last->dateTime = entry.dateTime;
            // Moved out last, after last->dateTime has taken its copy.
            pupil.newestSeriesDate = std::move(entry.dateTime);
        },
        scan);
    if (!read) {
        // The scan may have delivered entries before failing; they are dropped so that part of a
        // journal does not pass for the whole.
        pupil.journalSeries = 0;
        pupil.lastSeries.clear();
        pupil.newestSeriesDate.clear();
    }
    if (std::string problem = JournalScanProblem(folder, id, read, scan); !problem.empty()) {
        pupil.journalProblems.push_back(std::move(problem));
    }
    return pupil;
}

PupilJournal ReadPupilJournal(const std::string &folder, const std::string &id) {
    PupilJournal journal;
    zolte::JournalContents contents;
    // A journal that cannot be read gives no entries and one problem.
    if (!zolte::ReadJournal(folder, id, contents)) {
        journal.problems.push_back(JournalFailureText(folder, id));
        return journal;
    }
    if (contents.damagedLines > 0) {
        journal.problems.push_back(DamagedLinesText(id, contents.damagedLines));
    }
    // Must come before the entries are moved out below, as the text counts them: with 200 kept and
    // 3 left out, it names both numbers.
    if (contents.olderEntriesLeftOut > 0) {
        journal.problems.push_back(JournalShownName(id) + " : seules les " +
                                   std::to_string(contents.entries.size()) +
                                   " dernières séries sont montrées, " +
                                   CountText(contents.olderEntriesLeftOut, "plus ancienne laissée",
                                             "plus anciennes laissées") +
                                   " de côté");
    }
    journal.entries = std::move(contents.entries);
    return journal;
}

} // namespace zolte::teaching
