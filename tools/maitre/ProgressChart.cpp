#include "ProgressChart.h"

#include "QtText.h"

#include <QChart>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QLineSeries>
#include <QToolTip>
#include <QValueAxis>

#include <map>

namespace {

QDateTime MomentOf(const zolte::JournalEntry &entry) {
    return QDateTime::fromString(FromUtf8(entry.dateTime), Qt::ISODate);
}

} // namespace

ProgressChart::ProgressChart(QWidget *parent) : QChartView(new QChart, parent) {
    setRenderHint(QPainter::Antialiasing);
    setAccessibleName(QStringLiteral("Progression de l'élève"));
    chart()->legend()->setAlignment(Qt::AlignBottom);
    baseFonts_.title = chart()->titleFont();
    baseFonts_.legend = chart()->legend()->font();
    ShowNothing(QStringLiteral("Choisissez un élève dans le tableau"));
}

void ProgressChart::ShowNothing(const QString &title) {
    chart()->removeAllSeries();
    for (QAbstractAxis *axis : chart()->axes()) {
        chart()->removeAxis(axis);
        delete axis;
    }
    pointEntries_.clear();
    chart()->setTitle(title);
}

void ProgressChart::ShowJournal(const QString &title,
                                const std::vector<zolte::JournalEntry> &entries) {
    ShowNothing(title);
    std::vector<std::string> order;
    std::map<std::string, QLineSeries *> lines;
    QDateTime first;
    QDateTime last;
    for (const zolte::JournalEntry &entry : entries) {
        const QDateTime moment = MomentOf(entry);
        if (!moment.isValid()) {
            continue;
        }
        QLineSeries *&line = lines[entry.problemFile];
        if (line == nullptr) {
            line = new QLineSeries;
            line->setName(FromUtf8(entry.problemFile));
            line->setPointsVisible(true);
            order.push_back(entry.problemFile);
        }
        line->append(static_cast<qreal>(moment.toMSecsSinceEpoch()), entry.score);
        pointEntries_[line].push_back(entry);
        first = first.isValid() ? std::min(first, moment) : moment;
        last = last.isValid() ? std::max(last, moment) : moment;
    }
    if (order.empty()) {
        chart()->setTitle(title + QStringLiteral(" : aucune série dans le journal"));
        return;
    }
    auto *timeAxis = new QDateTimeAxis;
    timeAxis->setFormat(QStringLiteral("dd/MM/yyyy"));
    timeAxis->setTitleText(QStringLiteral("Date"));
    // A single day still gets a width.
    timeAxis->setRange(first.addSecs(-3600), last.addSecs(3600));
    auto *scoreAxis = new QValueAxis;
    scoreAxis->setRange(0, 100);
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
    if (!axisLabelsBase_) {
        return;
    }
    for (QAbstractAxis *axis : chart()->axes()) {
        axis->setLabelsFont(WindowZoom::ScaledFont(*axisLabelsBase_, percent_));
        axis->setTitleFont(WindowZoom::ScaledFont(*axisTitleBase_, percent_));
    }
}

QList<QLineSeries *> ProgressChart::Lines() const {
    QList<QLineSeries *> lines;
    for (QAbstractSeries *series : chart()->series()) {
        lines << static_cast<QLineSeries *>(series);
    }
    return lines;
}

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
