// What the teacher sees of a pupil's results: the score file, read whole, and what the journal
// of series tells of each record, with what is wrong with either.
#ifndef ZOLTE_TEACHING_PUPILRESULTS_H
#define ZOLTE_TEACHING_PUPILRESULTS_H

#include "ScoreFileContents.h"
#include "SeriesJournal.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace zolte::teaching {

// The key of a record, which a journal entry counts in: the first 8 bytes of the problem file's
// name and of the program's, in Windows-1252.
using RecordKey = std::pair<std::string, std::string>;

RecordKey KeyOf(const zolte::ScoreRecord &record);
RecordKey KeyOf(const zolte::JournalEntry &entry);

// The last series of a key in the journal, and the whole names of the problem files counted in
// it (most often one; two files whose names share their first 8 bytes share a record).
struct LastSeries {
    int score = 0;
    std::string dateTime;
    std::vector<std::string> problemFiles; // UTF-8, in the order the journal first names them
};

struct PupilResults {
    std::string id;      // as the folder names it
    std::string shownId; // to show: control characters and bytes that are not UTF-8 escaped
    bool scoreFileRead = false;
    zolte::ScoreFileContents contents;
    std::vector<std::string> scoreFileProblems; // in French
    // The journal, read to its end once: its series, the last of each key and the date of
    // the newest.
    size_t journalSeries = 0;
    std::map<RecordKey, LastSeries> lastSeries;
    std::string newestSeriesDate;             // empty without a series
    std::vector<std::string> journalProblems; // in French
};

// Reads the pupil's score file alone: no journal series and no journal problems.
PupilResults ReadPupilScoreFile(const std::string &folder, const std::string &id);

// What is wrong with a journal after ScanJournal, in French; empty for a sound journal.
std::string JournalScanProblem(const std::string &folder, const std::string &id, bool read,
                               const JournalScan &scan);

// Reads the pupil's score file and journal in the folder (ending with '/'); the journal is
// read a piece at a time, whatever its size.
PupilResults ReadPupilResults(const std::string &folder, const std::string &id);

// A pupil's journal entries for the teacher: the newest ones (all of them but for a journal
// of more than zolte::kMaxKeptJournalEntries series), and what is wrong with it.
struct PupilJournal {
    std::vector<zolte::JournalEntry> entries; // in file order
    std::vector<std::string> problems;        // in French
};

PupilJournal ReadPupilJournal(const std::string &folder, const std::string &id);

} // namespace zolte::teaching

#endif
