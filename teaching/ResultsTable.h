// The table of results, pupils × problem files, as the window shows it and as CSV writes it:
// one set of columns for both, and one writer.
#ifndef ZOLTE_TEACHING_RESULTSTABLE_H
#define ZOLTE_TEACHING_RESULTSTABLE_H

#include "PupilResults.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zolte::teaching {

// One row, in UTF-8: a record of the score file, with the last series of its key in the
// journal. A pupil without a record has one row with no file.
struct ResultRow {
    std::string pupilId; // as the folder names it
    std::string id;      // to show (escaped)
    std::string name1;
    std::string name2;
    std::string exerciseFile; // the record's key: first 8 characters of the file name
    // The whole names that the journal gives for the key, ", " between several; empty when the
    // journal names none, and the key stands for the file.
    std::string problemFiles;
    std::string program;
    std::optional<int> series;
    std::optional<int> bestScore;
    std::optional<int> lastScore;
    std::string lastDate; // ISO 8601; empty when the journal has no series of this key
};

// The rows of one pupil, a row a record in the score file's order; each record's last series
// is found in the index that the journal's one reading built.
std::vector<ResultRow> ResultRows(const PupilResults &pupil);

enum class ResultColumn {
    Pupil,
    Name1,
    Name2,
    ExerciseFile,
    Program,
    Series,
    BestScore,
    LastScore,
    LastDate,
};

inline constexpr ResultColumn kResultColumns[] = {
    ResultColumn::Pupil,        ResultColumn::Name1,     ResultColumn::Name2,
    ResultColumn::ExerciseFile, ResultColumn::Program,   ResultColumn::Series,
    ResultColumn::BestScore,    ResultColumn::LastScore, ResultColumn::LastDate};

// The column's title in the window, and its name in the CSV's title line.
std::string_view ColumnTitle(ResultColumn column);
std::string_view CsvColumnName(ResultColumn column);

bool IsNumberColumn(ResultColumn column);
// The number of a number column; none for a text column or an empty cell.
std::optional<int> NumberIn(const ResultRow &row, ResultColumn column);
// What the window shows in a cell: the problem file's whole name where the journal knows it,
// the date as "05/06/2024 11:25".
std::string ShownText(const ResultRow &row, ResultColumn column);
// What the CSV holds in a cell: the same, with the date as "2024-06-05 11:25".
std::string CsvText(const ResultRow &row, ResultColumn column);
// What the window sorts a text cell by: the date in time order, the others as shown.
std::string SortText(const ResultRow &row, ResultColumn column);

// Whether the rows come from more than one program, so that the window shows the program.
bool SeveralPrograms(const std::vector<ResultRow> &rows);

// The CSV's title line and the line of a row, with ';' between fields and no line end.
std::string ResultsCsvTitleLine();
std::string ResultsCsvLine(const ResultRow &row);

} // namespace zolte::teaching

#endif
