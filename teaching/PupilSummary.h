// What the pupils' table says of a pupil: the series played, as the score file counts them
// over every record, and the date of the newest series in the journal.
#ifndef ZOLTE_TEACHING_PUPILSUMMARY_H
#define ZOLTE_TEACHING_PUPILSUMMARY_H

#include "PupilResults.h"

#include <string>

namespace zolte::teaching {

struct PupilSummary {
    std::string id;    // to show (escaped)
    std::string name1; // in UTF-8, to show (control characters escaped)
    std::string name2;
    int series = 0;
    std::string lastSeriesDate; // ISO 8601 with its offset; empty without a series
    // The file is empty or its header cut short: ZOLTE cannot record this pupil's series.
    bool damaged = false;
};

// What the teacher reads of a damaged pupil's file, in plain words.
std::string DamagedPupilAdvice();

PupilSummary SummaryOf(const PupilResults &pupil);

// The series played, counted over every record of the score file.
int SeriesPlayed(const zolte::ScoreFileContents &contents);

} // namespace zolte::teaching

#endif
