/*
 * Builds complete HTML pages as strings: a pupil's report, the class list, the analysis of a
 * problem file and a worksheet with its answers. Each page opens with PageStart, fills its body
 * and closes with PageEnd. Text is escaped at the point where it enters the HTML, by Row for table
 * cells and by HtmlText elsewhere, so callers pass plain UTF-8. Exercise texts are in Windows-1252
 * and must be converted first, because the page declares UTF-8.
 */
#include "PrintedPages.h"

#include "ExerciseDraw.h"
#include "ShortDate.h"
#include "TerminalText.h"

#include <optional>
#include <utility>

namespace zolte::teaching {
namespace {

// The start of a page: the school, the title, a line under them.
std::string PageStart(const std::string &title, const std::string &school) {
    // Leaves body and html open, so each page must end with PageEnd. Title and school are escaped
    // below and must not arrive escaped, or the reader would see the entities.
    std::string html = "<html lang=\"fr\"><head><meta charset=\"utf-8\"><style>"
                       "body { font-family: sans-serif; font-size: 11pt; } "
                       "table { border-collapse: collapse; } "
                       "th, td { border: 1px solid #808080; padding: 3px; font-size: 9pt; } "
                       "th { background: #E0E0E0; } .ecole { font-size: 9pt; color: #404040; }"
                       "</style></head><body>";
    if (!school.empty()) {
        html += "<p class=\"ecole\">" + HtmlText(school) + "</p>";
    }
    return html + "<h1>" + HtmlText(title) + "</h1>";
}

std::string PageEnd() {
    return "</body></html>";
}

// Escapes each cell, which means that a cell cannot carry markup. The tag goes in as it is and
// must be a fixed name such as "td" or "th".
std::string Row(const std::vector<std::string> &cells, const char *tag = "td") {
    std::string html = "<tr>";
    for (const std::string &cell : cells) {
        html += std::string("<") + tag + ">" + HtmlText(cell) + "</" + tag + ">";
    }
    return html + "</tr>";
}

// A missing value gives an empty cell, which stays distinct from a real 0.
std::string Number(const std::optional<int> &value) {
    return value ? std::to_string(*value) : std::string();
}

// The exercises with their numbers drawn once, statement and answer of the same draw; an
// exercise that no draw gives is left out, as the player leaves it out of a series.
ExerciseSet DrawnExercises(const ExerciseSet &exercises) {
    ExerciseSet drawn;
    for (const Exercise &exercise : exercises) {
        // Skipped exercises make the result shorter than the input, so an index into it is not a
        // position in the original set.
        if (std::optional<Exercise> numbers = DrawExercise(exercise)) {
            drawn.push_back(std::move(*numbers));
        }
    }
    return drawn;
}

} // namespace

std::string HtmlText(const std::string &utf8) {
    std::string html;
    // One pass over the input, so the "&" of an added entity is not escaped again: "a<b & c"
    // becomes "a&lt;b &amp; c". Going byte by byte is sound in UTF-8, where the bytes of an
    // accented letter never equal these ASCII signs.
    for (const char c : utf8) {
        switch (c) {
        case '&':
            html += "&amp;";
            break;
        case '<':
            html += "&lt;";
            break;
        case '>':
            html += "&gt;";
            break;
        case '"':
            html += "&quot;";
            break;
        default:
            html += c;
        }
    }
    return html;
}

std::string PupilReportHtml(const std::vector<ResultRow> &rows, bool withChart,
                            const std::string &school) {
    // The rows are expected to belong to one pupil, as the first alone gives the name and the
    // identifier. Without rows the title has no name and the table keeps only its heading.
    const std::string name =
        rows.empty() ? std::string() : rows.front().name1 + ' ' + rows.front().name2;
    std::string html = PageStart("Bilan de " + name, school);
    if (!rows.empty()) {
        html += "<p>Identifiant : " + HtmlText(rows.front().id) + "</p>";
    }
    if (withChart) {
        // The page only names the image; whatever displays or prints it must supply a picture
        // under kChartImageName.
        html += std::string("<p><img src=\"") + kChartImageName + "\" width=\"600\"></p>";
    }
    html +=
        "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"3\">" +
        Row({"Fichier de problèmes", "Séries", "Meilleur score", "Dernier score", "Dernière série"},
            "th");
    for (const ResultRow &row : rows) {
        // A row without a problem file still serves for the name and identifier above, but has no
        // result to show in the table.
        if (!row.exerciseFile.empty()) {
            html += Row({row.exerciseFile, Number(row.series), Number(row.bestScore),
                         Number(row.lastScore), ShortDate(row.lastDate)});
        }
    }
    return html + "</table>" + PageEnd();
}

std::string ClassSummaryHtml(const std::vector<PupilSummary> &pupils, const std::string &school) {
    std::string html = PageStart("La classe", school);
    // French keeps the singular for zero: "0 élève", "1 élève", "2 élèves".
    html += "<p>" + std::to_string(pupils.size()) + (pupils.size() > 1 ? " élèves" : " élève") +
            ".</p><table width=\"100%\" cellspacing=\"0\" cellpadding=\"3\">" +
            Row({"Identifiant", "Nom 1", "Nom 2", "Séries", "Dernière série"}, "th");
    for (const PupilSummary &pupil : pupils) {
        html += Row({pupil.id, pupil.name1, pupil.name2, std::to_string(pupil.series),
                     ShortDate(pupil.lastSeriesDate)});
    }
    return html + "</table>" + PageEnd();
}

std::string AnalysisHtml(const ProblemFileAnalysis &analysis, const std::string &school) {
    std::string html = PageStart("Analyse de " + analysis.problemFile, school);
    html += "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"3\">" +
            Row({"N°", "Thème", "Réponse attendue", "Élèves", "Fois", "1er essai", "Révélée",
                 "Temps médian", "Réponses fausses fréquentes"},
                "th");
    for (const ExerciseStats &stats : analysis.exercises) {
        // The cells follow the order of the headings above, and nothing ties the two lists
        // together: a column added to one must be added to the other.
        html += Row({std::to_string(stats.number), stats.theme, stats.expectedAnswer,
                     std::to_string(stats.pupils), std::to_string(stats.shown),
                     std::to_string(stats.FirstTryPercent()) + " %",
                     std::to_string(stats.RevealedPercent()) + " %",
                     std::to_string(stats.medianSeconds) + " s",
                     WrongAnswersText(stats.frequentWrongAnswers)});
    }
    html += "</table><h2>Exercices manqués</h2><ul>";
    for (const PupilExercises &pupil : analysis.pupils) {
        std::string missed;
        for (const int number : pupil.Missed()) {
            // The separator goes before each number but the first: 2, 5 and 7 give "2, 5, 7". An
            // empty text at the end means that nothing was missed, shown as "aucun".
            missed += (missed.empty() ? "" : ", ") + std::to_string(number);
        }
        // The identifier stands in for a pupil without a name. Only this part is escaped, as the
        // list holds just digits, commas and spaces.
        html += "<li>" + HtmlText(pupil.name.empty() ? pupil.id : pupil.name) + " : " +
                (missed.empty() ? "aucun" : missed) + "</li>";
    }
    return html + "</ul>" + PageEnd();
}

std::string WorksheetHtml(const std::string &problemFile, const ExerciseSet &exercises,
                          const std::string &school) {
    std::string html = PageStart("Exercices : " + problemFile, school);
    html += "<p>Nom : ........................................ Date : ....................</p>";
    // Drawn once and used by both loops below. A second draw for the answers could give other
    // numbers than those printed in the statements.
    const ExerciseSet printed = DrawnExercises(exercises);
    for (size_t i = 0; i < printed.size(); ++i) {
        const Exercise &exercise = printed[i];
        // Numbers the exercises as printed, without gaps for those left out. The ordered list of
        // answers counts from 1 over the same set, so number 3 there answers exercise 3 here.
        html += "<h3>" + std::to_string(i + 1) + ". " +
                HtmlText(Windows1252ToUtf8(exercise.theme)) + "</h3><p>";
        for (const std::string &line : exercise.statement) {
            html += HtmlText(Windows1252ToUtf8(line)) + "<br>";
        }
        // Room to write: ruled lines under the statement.
        html += "</p><p style=\"color: #A0A0A0\">";
        for (int rule = 0; rule < 4; ++rule) {
            html += "......................................................................."
                    "...............<br><br>";
        }
        html += "</p>";
    }
    // The page break puts the answers on a sheet of their own, apart from the last exercise.
    html += "<h2 style=\"page-break-before: always\">Réponses</h2><ol>";
    for (const Exercise &exercise : printed) {
        html += "<li>" + HtmlText(Windows1252ToUtf8(exercise.expectedAnswer)) + "</li>";
    }
    return html + "</ol>" + PageEnd();
}

} // namespace zolte::teaching
