// What the teacher sees of a pupil's results: the score file, read whole, and the journal of
// series, with what is wrong with either; and the results table's rows drawn from both.
#ifndef ZOLTE_TEACHING_PUPILRESULTS_H
#define ZOLTE_TEACHING_PUPILRESULTS_H

#include "ScoreFileContents.h"
#include "SeriesJournal.h"

#include <optional>
#include <string>
#include <vector>

struct PupilResults {
    std::string id;      // as the folder names it
    std::string shownId; // to show: control characters and bytes that are not UTF-8 escaped
    bool scoreFileRead = false;
    zolte::ScoreFileContents contents;
    std::vector<std::string> scoreFileProblems; // in French
    zolte::JournalContents journal;
    std::vector<std::string> journalProblems; // in French
};

// Reads the pupil's score file and journal in the folder (ending with '/').
PupilResults ReadPupilResults(const std::string &folder, const std::string &id);

// One row of the table of results, in UTF-8: a record of the score file, with the last series
// of its journal that has the record's key. A pupil without a record has one row with no file.
struct ResultRow {
    std::string id;
    std::string name1;
    std::string name2;
    std::string exerciseFile; // the record's key: first 8 characters of the file name
    std::string program;
    std::optional<int> series;
    std::optional<int> bestScore;
    std::optional<int> lastScore;
    std::string lastDate; // empty when the journal has no series of this key
};

std::vector<ResultRow> ResultRows(const PupilResults &pupil);

// Whether a journal entry counts in the record with this key (texts in Windows-1252).
bool EntryHasKey(const zolte::JournalEntry &entry, const std::string &exerciseFile,
                 const std::string &programName);

#endif
