/*
 * Turns a data folder into the values that the tables show, sort and filter by. Read runs the
 * whole path: the teaching model gives summaries and result rows, these become cells, and KeysOf
 * derives the sorting dates and the search text from them. Cells and keys are matched by row
 * number alone, so their order must stay the same. CellIn and RowHolds are the checked ways to
 * read them afterwards.
 */
#include "ShownFolder.h"

#include "QtText.h"
#include "SearchText.h"
#include "ShortDate.h"

ShownFolder ShownFolder::Read(const std::string &dataFolder) {
    ShownFolder shown;
    shown.folder = zolte::teaching::TeacherFolder::Read(dataFolder);
    const std::vector<zolte::teaching::PupilSummary> pupils = shown.folder.Summaries();
    shown.pupilCells = PupilCells(pupils);
    std::vector<std::string> dates;
    dates.reserve(pupils.size());
    for (const zolte::teaching::PupilSummary &pupil : pupils) {
        dates.push_back(pupil.lastSeriesDate);
        if (pupil.damaged) {
            shown.damagedPupilFiles << FromUtf8(pupil.id + ".sco");
        }
    }
    // The cells must be made by now, since the search text comes from them; dates holds one entry
    // a pupil, in the same order.
    shown.pupilKeys = KeysOf(shown.pupilCells, dates);
    shown.resultRows = shown.folder.Results();
    shown.resultCells = ResultCells(shown.resultRows);
    // The vector is used again for the results; a pupil's date left in it would shift the keys of
    // the rows after it.
    dates.clear();
    for (const zolte::teaching::ResultRow &row : shown.resultRows) {
        dates.push_back(row.lastDate);
    }
    shown.resultKeys = KeysOf(shown.resultCells, dates);
    shown.severalPrograms = zolte::teaching::SeveralPrograms(shown.resultRows);
    for (const std::string &problem : shown.folder.Problems()) {
        shown.problems << FromUtf8(problem);
    }
    return shown;
}

// The order of the values in each row is the order of the columns.
TableCells PupilCells(const std::vector<zolte::teaching::PupilSummary> &pupils) {
    TableCells cells;
    cells.reserve(pupils.size());
    for (const zolte::teaching::PupilSummary &pupil : pupils) {
        cells.push_back({FromUtf8(pupil.id), FromUtf8(pupil.name1), FromUtf8(pupil.name2),
                         pupil.series, FromUtf8(zolte::teaching::FrenchDate(pupil.lastSeriesDate)),
                         pupil.damaged ? QStringLiteral("fichier abîmé") : QString()});
    }
    return cells;
}

TableCells ResultCells(const std::vector<zolte::teaching::ResultRow> &rows) {
    TableCells cells;
    cells.reserve(rows.size());
    for (const zolte::teaching::ResultRow &row : rows) {
        std::vector<QVariant> &shown = cells.emplace_back();
        shown.reserve(std::size(zolte::teaching::kResultColumns));
        for (const zolte::teaching::ResultColumn column : zolte::teaching::kResultColumns) {
            if (zolte::teaching::IsNumberColumn(column)) {
                const std::optional<int> number = zolte::teaching::NumberIn(row, column);
                // A missing number becomes an invalid value, not 0, so it shows blank and sorts
                // with the empty cells.
                shown.push_back(number ? QVariant(*number) : QVariant());
            } else {
                shown.push_back(FromUtf8(zolte::teaching::ShownText(row, column)));
            }
        }
    }
    return cells;
}

// An empty date gives an invalid key, which the sorting treats as empty.
TableKeys KeysOf(const TableCells &cells, const std::vector<std::string> &dates) {
    TableKeys keys;
    keys.dates.reserve(dates.size());
    for (const std::string &date : dates) {
        keys.dates.emplace_back(date.empty() ? QVariant() : QVariant(FromUtf8(date)));
    }
    keys.search.reserve(cells.size());
    for (const std::vector<QVariant> &row : cells) {
        std::string text;
        for (const QVariant &cell : row) {
            text += ToUtf8(cell.toString());
            // The line break keeps neighbouring cells apart: with "Ana" and "Bert", the filter
            // "ab" finds nothing, though the two joined would hold it.
            text += '\n';
        }
        keys.search.push_back(zolte::teaching::SearchFolded(text));
    }
    return keys;
}

// Static, because callers keep a reference that must outlive the call.
const QVariant &NoCell() {
    static const QVariant kNone;
    return kNone;
}

// The row is checked before its own length is read, so rows of unequal length are handled.
const QVariant &CellIn(const TableCells &cells, int row, int column) {
    if (row < 0 || column < 0 || static_cast<size_t>(row) >= cells.size() ||
        static_cast<size_t>(column) >= cells[static_cast<size_t>(row)].size()) {
        return NoCell();
    }
    return cells[static_cast<size_t>(row)][static_cast<size_t>(column)];
}

// An empty filter is found in every existing row, and a row out of range holds nothing.
bool RowHolds(const TableKeys &keys, int row, const std::string &foldedFilter) {
    return row >= 0 && static_cast<size_t>(row) < keys.search.size() &&
           keys.search[static_cast<size_t>(row)].find(foldedFilter) != std::string::npos;
}
