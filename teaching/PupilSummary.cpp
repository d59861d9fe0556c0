/*
 * Condenses the results already read for one pupil into a row of the pupils' table, with the names
 * and series count from the score file and the date from the journal.
 */
#include "PupilSummary.h"

#include "TerminalText.h"

namespace zolte::teaching {

PupilSummary SummaryOf(const PupilResults &pupil) {
    PupilSummary summary;
    summary.id = pupil.shownId;
    summary.name1 = EscapedWindows1252(pupil.contents.header.name1);
    summary.name2 = EscapedWindows1252(pupil.contents.header.name2);
    summary.series = SeriesPlayed(pupil.contents);
    summary.lastSeriesDate = pupil.newestSeriesDate;
    // The header test counts only for a file that was read, so a pupil whose file could not be
    // read is not marked as damaged.
    summary.damaged = pupil.scoreFileRead && !pupil.contents.HeaderIsWhole();
    return summary;
}

int SeriesPlayed(const zolte::ScoreFileContents &contents) {
    int series = 0;
    for (const zolte::ScoreRecord &record : contents.records) {
        series += record.runCount;
    }
    return series;
}

std::string DamagedPupilAdvice() {
    return "Ce fichier est abîmé : ZOLTE ne pourra pas enregistrer ses scores. Recréez l'élève "
           "ou restaurez une copie.";
}

} // namespace zolte::teaching
