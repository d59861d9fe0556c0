/*
 * Draws a pupil's journal as scores over time and keeps the entries behind the points for the
 * tooltips. ShowJournal empties the chart through ShowNothing, sorts the dated entries, gathers
 * them into one line a problem file, then adds the axes, scales the fonts and adds the lines, in
 * that order. pointEntries_ ties a line's point index to its entry. FollowZoom stores the
 * percentage and ScaleFonts applies it, to the present chart and again to the axes of a later
 * journal.
 */
#include "ProgressChart.h"

#include "QtText.h"

#include <QChart>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QLineSeries>
#include <QToolTip>
#include <QValueAxis>

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

namespace {

// A text that is not an ISO date gives an invalid moment, which DatedInTimeOrder tests to leave
// the entry out.
QDateTime MomentOf(const zolte::JournalEntry &entry) {
    return QDateTime::fromString(FromUtf8(entry.dateTime), Qt::ISODate);
}

// The score axis goes past 100, so that a point at 100 shows whole, its ticks staying 0 to 100.
constexpr qreal kScoreAxisTop = 106;

// The entries with a date, in time order whatever the journal's order (a clock put right, a
// journal joined from two machines); entries of the same moment keep the journal's order.
std::vector<std::pair<QDateTime, const zolte::JournalEntry *>>
DatedInTimeOrder(const std::vector<zolte::JournalEntry> &entries) {
    // The pairs point into the caller's vector, which must stay alive and unchanged while the
    // result is in use.
    std::vector<std::pair<QDateTime, const zolte::JournalEntry *>> dated;
    dated.reserve(entries.size());
    for (const zolte::JournalEntry &entry : entries) {
        if (const QDateTime moment = MomentOf(entry); moment.isValid()) {
            dated.emplace_back(moment, &entry);
        }
    }
    std::stable_sort(dated.begin(), dated.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    return dated;
}

} // namespace

ProgressChart::ProgressChart(QWidget *parent) : QChartView(new QChart, parent) {
    setRenderHint(QPainter::Antialiasing);
    setAccessibleName(QStringLiteral("Progression de l'élève"));
    chart()->legend()->setAlignment(Qt::AlignBottom);
    // Read before the first ScaleFonts, which overwrites the chart's own fonts: taken later, they
    // would already be scaled and zooms would add up.
    baseFonts_.title = chart()->titleFont();
    baseFonts_.legend = chart()->legend()->font();
    ShowNothing(QStringLiteral("Choisissez un élève dans le tableau"));
}

// removeAllSeries deletes the lines, but removeAxis hands the axis back to the caller, hence the
// delete.
void ProgressChart::ShowNothing(const QString &title) {
    chart()->removeAllSeries();
    for (QAbstractAxis *axis : chart()->axes()) {
        chart()->removeAxis(axis);
        delete axis;
    }
    // The keys are the addresses of the lines just deleted; a new line could get the same address
    // and inherit old entries.
    pointEntries_.clear();
    chart()->setTitle(title);
}

void ProgressChart::ShowJournal(const QString &title,
                                const std::vector<zolte::JournalEntry> &entries) {
    ShowNothing(title);
    // The map finds a file's line but runs in name order; this list keeps the order of first
    // appearance, which Lines() then follows.
    std::vector<std::string> order;
    std::map<std::string, QLineSeries *> lines;
    const auto dated = DatedInTimeOrder(entries);
    for (const auto &[moment, entryPointer] : dated) {
        const zolte::JournalEntry &entry = *entryPointer;
        // A file not met before gets a null pointer in the map, and the reference lets the new
        // line be stored there.
        QLineSeries *&line = lines[entry.problemFile];
        if (line == nullptr) {
            line = new QLineSeries;
            line->setName(FromUtf8(entry.problemFile));
            line->setPointsVisible(true);
            order.push_back(entry.problemFile);
        }
        // The point and its entry are appended together, so that index i means the same series in
        // both. The time axis counts in milliseconds since the epoch.
        line->append(static_cast<qreal>(moment.toMSecsSinceEpoch()), entry.score);
        pointEntries_[line].push_back(entry);
    }
    // Also true when no entry has a valid date. Returning here keeps dated.front() below from an
    // empty vector.
    if (order.empty()) {
        chart()->setTitle(title + QStringLiteral(" : aucune série dans le journal"));
        return;
    }
    auto *timeAxis = new QDateTimeAxis;
    timeAxis->setFormat(QStringLiteral("dd/MM/yyyy"));
    timeAxis->setTitleText(QStringLiteral("Date"));
    // A margin of a twentieth of the span, an hour at least (a single series still gets a
    // width), so that the first and the last points show whole.
    const QDateTime first = dated.front().first;
    const QDateTime last = dated.back().first;
    // In seconds: 20 days are 1,728,000, so the margin is 86,400, a day on either side; a lone
    // point has a span of 0 and gets 3600, an axis two hours wide.
    const qint64 margin = std::max<qint64>(3600, first.secsTo(last) / 20);
    timeAxis->setRange(first.addSecs(-margin), last.addSecs(margin));
    auto *scoreAxis = new QValueAxis;
    scoreAxis->setRange(0, kScoreAxisTop);
    // Ticks start at the anchor and step by 20: 0, 20, up to 100; the next, 120, is past the top
    // of 106.
    scoreAxis->setTickType(QValueAxis::TicksDynamic);
    scoreAxis->setTickAnchor(0);
    scoreAxis->setTickInterval(20);
    scoreAxis->setLabelFormat(QStringLiteral("%d"));
    scoreAxis->setTitleText(QStringLiteral("Score"));
    chart()->addAxis(timeAxis, Qt::AlignBottom);
    chart()->addAxis(scoreAxis, Qt::AlignLeft);
    // The theme gives new axes its fonts at 100 %.
    if (!axisLabelsBase_) {
        axisLabelsBase_ = timeAxis->labelsFont();
        axisTitleBase_ = timeAxis->titleFont();
    }
    ScaleFonts();
    for (const std::string &file : order) {
        QLineSeries *line = lines[file];
        // attachAxis needs a line and an axis that the chart already holds, so the line is added
        // first.
        chart()->addSeries(line);
        line->attachAxis(timeAxis);
        line->attachAxis(scoreAxis);
        connect(line, &QLineSeries::hovered, this,
                [this, line](const QPointF &point, bool entering) {
                    ShowPointToolTip(line, point, entering);
                });
    }
}

void ProgressChart::FollowZoom(int percent) {
    percent_ = percent;
    ScaleFonts();
}

void ProgressChart::ScaleFonts() {
    chart()->setTitleFont(WindowZoom::ScaledFont(baseFonts_.title, percent_));
    chart()->legend()->setFont(WindowZoom::ScaledFont(baseFonts_.legend, percent_));
    // Until a first journal has been drawn there are no axis fonts to scale.
    if (!axisLabelsBase_) {
        return;
    }
    for (QAbstractAxis *axis : chart()->axes()) {
        // Scaled from the fonts at 100 %, not from the axis's present ones, so that repeated zooms
        // do not build up.
        axis->setLabelsFont(WindowZoom::ScaledFont(*axisLabelsBase_, percent_));
        axis->setTitleFont(WindowZoom::ScaledFont(*axisTitleBase_, percent_));
    }
}

QList<QLineSeries *> ProgressChart::Lines() const {
    QList<QLineSeries *> lines;
    for (QAbstractSeries *series : chart()->series()) {
        // The cast holds because ShowJournal adds QLineSeries and nothing else.
        lines << static_cast<QLineSeries *>(series);
    }
    return lines;
}

// An unknown line or an index outside its entries, such as the -1 of a line without points, gives
// an empty text.
QString ProgressChart::ToolTipOf(const QLineSeries *line, int point) const {
    const auto found = pointEntries_.constFind(line);
    if (found == pointEntries_.constEnd() || point < 0 ||
        static_cast<size_t>(point) >= found->size()) {
        return {};
    }
    const zolte::JournalEntry &entry = (*found)[static_cast<size_t>(point)];
    return QStringLiteral("%1\n%2\nScore : %3\nRéussis du premier coup : %4 sur %5")
        .arg(line->name(), MomentOf(entry).toString(QStringLiteral("dd/MM/yyyy HH:mm")))
        .arg(entry.score)
        .arg(entry.firstTry)
        .arg(entry.exercises);
}

// The point under the mouse is the nearest point of the line.
void ProgressChart::ShowPointToolTip(QLineSeries *line, const QPointF &point, bool entering) {
    if (!entering) {
        QToolTip::hideText();
        setToolTip({});
        return;
    }
    const QList<QPointF> points = line->points();
    int nearest = -1;
    qreal distance = 0;
    for (int i = 0; i < points.size(); ++i) {
        // Distance is measured along time alone; at equal distance the strict comparison keeps the
        // earlier point.
        const qreal d = std::abs(points[i].x() - point.x());
        if (nearest < 0 || d < distance) {
            nearest = i;
            distance = d;
        }
    }
    const QString text = ToolTipOf(line, nearest);
    setToolTip(text);
    QToolTip::showText(QCursor::pos(), text, this);
}
