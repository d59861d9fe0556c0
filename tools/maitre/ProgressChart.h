// A pupil's series scores over time, one line per problem file, from the pupil's journal; each
// point's tooltip gives the date, the score and the count solved at the first try.
#ifndef ZOLTE_MAITRE_PROGRESSCHART_H
#define ZOLTE_MAITRE_PROGRESSCHART_H

#include "SeriesJournal.h"
#include "WindowZoom.h"

#include <QChartView>
#include <QFont>

#include <optional>
#include <vector>

class QLineSeries;

// Its titles, labels and legend follow the zoom of its window.
class ProgressChart : public QChartView, public ZoomFollower {
    Q_OBJECT

  public:
    explicit ProgressChart(QWidget *parent = nullptr);

    // title names the pupil; entries come in time order.
    void ShowJournal(const QString &title, const std::vector<zolte::JournalEntry> &entries);
    void ShowNothing(const QString &title);

    // The chart's lines, in the order of their problem files' first series.
    QList<QLineSeries *> Lines() const;
    // The tooltip of a point of a line.
    QString ToolTipOf(const QLineSeries *line, int point) const;

    void FollowZoom(int percent) override;

  private:
    // The chart's fonts at 100 %, as its theme gives them.
    struct ChartFonts {
        QFont title;
        QFont legend;
        QFont axisLabels;
        QFont axisTitle;
    };

    void ShowPointToolTip(QLineSeries *line, const QPointF &point, bool entering);
    void ScaleFonts();

    ChartFonts baseFonts_;
    // The axes' fonts at 100 %, known once the chart has axes.
    std::optional<QFont> axisLabelsBase_;
    std::optional<QFont> axisTitleBase_;
    int percent_ = WindowZoom::kSteps.front();

    // For each line, its entries in the order of its points.
    QHash<const QLineSeries *, std::vector<zolte::JournalEntry>> pointEntries_;
};

#endif
