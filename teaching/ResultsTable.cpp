/*
 * Turns a pupil's score file records into table rows, and each cell of a row into the text to
 * show, to export or to sort by. ResultRows escapes the names once and joins each record to the
 * last journal series of its key; the cell functions then only pick from the row. CsvText is the
 * base of the three texts, and ShownText and SortText depart from it for the date alone. The CSV's
 * title line and its data lines both walk kResultColumns, which keeps their fields aligned.
 */
#include "ResultsTable.h"

#include "CsvLine.h"
#include "ShortDate.h"
#include "TerminalText.h"

namespace zolte::teaching {
namespace {

constexpr char kCsvSeparator = ';';

// An unset number gives an empty cell, so that a missing score cannot be mistaken for a score of
// 0.
std::string NumberText(const std::optional<int> &value) {
    return value ? std::to_string(*value) : std::string();
}

std::string JoinedNames(const std::vector<std::string> &names) {
    std::string joined;
    for (const std::string &name : names) {
        // The text is still empty at the first name, so the separator comes only between names:
        // "a" and "b" give "a, b".
        joined += (joined.empty() ? "" : ", ") + EscapedUtf8(name);
    }
    return joined;
}

} // namespace

std::vector<ResultRow> ResultRows(const PupilResults &pupil) {
    ResultRow names;
    // The unescaped identifier travels with the row because TeacherFolder::FindPupil compares
    // identifiers in that form; the escaped one might not match.
    names.pupilId = pupil.id;
    names.id = pupil.shownId;
    names.name1 = EscapedWindows1252(pupil.contents.header.name1);
    names.name2 = EscapedWindows1252(pupil.contents.header.name2);
    // A pupil who has not played still gets a row, with the names filled in and every number
    // unset.
    if (pupil.contents.records.empty()) {
        return {names};
    }
    std::vector<ResultRow> rows;
    rows.reserve(pupil.contents.records.size());
    for (const ScoreRecord &record : pupil.contents.records) {
        ResultRow row = names;
        row.exerciseFile = EscapedWindows1252(record.exerciseFile);
        row.program = EscapedWindows1252(record.programName);
        row.series = record.runCount;
        row.bestScore = record.bestScore;
        // A record whose key the journal lacks keeps its last score unset and its date and whole
        // file names empty. CsvText then shows the record's short key in place of the whole names.
        if (const auto last = pupil.lastSeries.find(KeyOf(record));
            last != pupil.lastSeries.end()) {
            row.lastScore = last->second.score;
            row.lastDate = last->second.dateTime;
            row.problemFiles = JoinedNames(last->second.problemFiles);
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

std::string_view ColumnTitle(ResultColumn column) {
    switch (column) {
    case ResultColumn::Pupil:
        return "Élève";
    case ResultColumn::Name1:
        return "Nom 1";
    case ResultColumn::Name2:
        return "Nom 2";
    case ResultColumn::ExerciseFile:
        return "Fichier";
    case ResultColumn::Program:
        return "Programme";
    case ResultColumn::Series:
        return "Séries";
    case ResultColumn::BestScore:
        return "Meilleur score";
    case ResultColumn::LastScore:
        return "Dernier score";
    case ResultColumn::LastDate:
        return "Dernière série";
    }
    // Reached only by a value that is none of the enumerators. As the switch has no default, a
    // compiler can warn when a new column is left out of it.
    return {};
}

std::string_view CsvColumnName(ResultColumn column) {
    switch (column) {
    case ResultColumn::Pupil:
        return "identifiant";
    case ResultColumn::Name1:
        return "nom1";
    case ResultColumn::Name2:
        return "nom2";
    case ResultColumn::ExerciseFile:
        return "fichier";
    case ResultColumn::Program:
        return "programme";
    case ResultColumn::Series:
        return "series";
    case ResultColumn::BestScore:
        return "meilleur_score";
    case ResultColumn::LastScore:
        return "dernier_score";
    case ResultColumn::LastDate:
        return "derniere_date";
    }
    return {};
}

// Must name the same columns as the switch in NumberIn, which gives no number for the others.
bool IsNumberColumn(ResultColumn column) {
    return column == ResultColumn::Series || column == ResultColumn::BestScore ||
           column == ResultColumn::LastScore;
}

std::optional<int> NumberIn(const ResultRow &row, ResultColumn column) {
    switch (column) {
    case ResultColumn::Series:
        return row.series;
    case ResultColumn::BestScore:
        return row.bestScore;
    case ResultColumn::LastScore:
        return row.lastScore;
    default:
        return std::nullopt;
    }
}

std::string CsvText(const ResultRow &row, ResultColumn column) {
    switch (column) {
    case ResultColumn::Pupil:
        return row.id;
    case ResultColumn::Name1:
        return row.name1;
    case ResultColumn::Name2:
        return row.name2;
    case ResultColumn::ExerciseFile:
        return row.problemFiles.empty() ? row.exerciseFile : row.problemFiles;
    case ResultColumn::Program:
        return row.program;
    case ResultColumn::LastDate:
        return ShortDate(row.lastDate);
    case ResultColumn::Series:
    case ResultColumn::BestScore:
    case ResultColumn::LastScore:
        return NumberText(NumberIn(row, column));
    }
    return {};
}

std::string ShownText(const ResultRow &row, ResultColumn column) {
    return column == ResultColumn::LastDate ? FrenchDate(row.lastDate) : CsvText(row, column);
}

std::string SortText(const ResultRow &row, ResultColumn column) {
    // The raw date starts with the year, so comparing texts follows the calendar. As shown in the
    // window, "05/06/2024" would sort before "06/01/2024", though June comes after January.
    return column == ResultColumn::LastDate ? row.lastDate : CsvText(row, column);
}

bool SeveralPrograms(const std::vector<ResultRow> &rows) {
    const std::string *first = nullptr;
    for (const ResultRow &row : rows) {
        // The row of a pupil without a record has an empty program, which must not count as a
        // second one.
        if (row.program.empty()) {
            continue;
        }
        if (first != nullptr && *first != row.program) {
            return true;
        }
        // Any earlier program equals this one, or the loop would have returned, so moving the
        // pointer on loses nothing. It points into rows, which outlives the loop.
        first = &row.program;
    }
    return false;
}

std::string ResultsCsvTitleLine() {
    std::vector<std::string> names;
    for (const ResultColumn column : kResultColumns) {
        names.emplace_back(CsvColumnName(column));
    }
    return JoinCsvLine(names, kCsvSeparator);
}

std::string ResultsCsvLine(const ResultRow &row) {
    std::vector<std::string> fields;
    fields.reserve(std::size(kResultColumns));
    for (const ResultColumn column : kResultColumns) {
        fields.push_back(CsvText(row, column));
    }
    return JoinCsvLine(fields, kCsvSeparator);
}

} // namespace zolte::teaching
