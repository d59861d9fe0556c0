#include "PupilSummary.h"

#include "TerminalText.h"

namespace zolte::teaching {

PupilSummary SummaryOf(const PupilResults &pupil) {
    PupilSummary summary;
    summary.id = pupil.shownId;
    summary.name1 = EscapedWindows1252(pupil.contents.header.name1);
    summary.name2 = EscapedWindows1252(pupil.contents.header.name2);
    for (const ScoreRecord &record : pupil.contents.records) {
        summary.series += record.runCount;
    }
    summary.lastSeriesDate = pupil.newestSeriesDate;
    return summary;
}

} // namespace zolte::teaching
