#include "ShownFolder.h"

#include "QtText.h"
#include "ShortDate.h"

ShownFolder ShownFolder::Read(const std::string &dataFolder) {
    ShownFolder shown;
    shown.folder = zolte::teaching::TeacherFolder::Read(dataFolder);
    shown.pupilCells = PupilCells(shown.folder.Summaries());
    shown.resultRows = shown.folder.Results();
    shown.resultCells = ResultCells(shown.resultRows);
    for (const std::string &problem : shown.folder.Problems()) {
        shown.problems << FromUtf8(problem);
    }
    return shown;
}

TableCells PupilCells(const std::vector<zolte::teaching::PupilSummary> &pupils) {
    TableCells cells;
    cells.reserve(pupils.size());
    for (const zolte::teaching::PupilSummary &pupil : pupils) {
        cells.push_back({FromUtf8(pupil.id), FromUtf8(pupil.name1), FromUtf8(pupil.name2),
                         pupil.series, FromUtf8(zolte::teaching::ShortDate(pupil.lastSeriesDate))});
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
                shown.push_back(number ? QVariant(*number) : QVariant());
            } else {
                shown.push_back(FromUtf8(zolte::teaching::ShownText(row, column)));
            }
        }
    }
    return cells;
}
