// The pages that the teacher prints or exports in PDF, as HTML for a text document of A4
// pages, in French: a pupil's report, the class summary, the analysis of a problem file, and a
// problem file as a worksheet with its answers on a page of their own. Each page opens with
// the school's name when the installation gives one. Every text in UTF-8.
#ifndef ZOLTE_TEACHING_PRINTEDPAGES_H
#define ZOLTE_TEACHING_PRINTEDPAGES_H

#include "Exercise.h"
#include "ExerciseAnalysis.h"
#include "PupilSummary.h"
#include "ResultsTable.h"

#include <string>
#include <vector>

namespace zolte::teaching {

// The name under which a page finds the image of a pupil's chart (an <img> source).
inline constexpr const char *kChartImageName = "graphique";

// A pupil's report: names, the chart when withChart, and a row a problem file with the
// series, the best and last scores and the date of the last series.
std::string PupilReportHtml(const std::vector<ResultRow> &rows, bool withChart,
                            const std::string &school);

// The class: a row a pupil with the series played and the date of the last one.
std::string ClassSummaryHtml(const std::vector<PupilSummary> &pupils, const std::string &school);

// A problem file's analysis: the exercises' table and each pupil's missed exercises.
std::string AnalysisHtml(const ProblemFileAnalysis &analysis, const std::string &school);

// A worksheet: the exercises numbered, each statement (Windows-1252, as loaded) with room to
// write under it, then on a new page the expected answers. An exercise that draws its numbers
// is printed with one draw of them, its answer that of the same draw; one that no draw gives is
// left out.
std::string WorksheetHtml(const std::string &problemFile, const ExerciseSet &exercises,
                          const std::string &school);

// A text made safe inside HTML.
std::string HtmlText(const std::string &utf8);

} // namespace zolte::teaching

#endif
