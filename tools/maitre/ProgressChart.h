// A pupil's series scores over time, one line per problem file, from the pupil's journal; each
// point's tooltip gives the date, the score and the count solved at the first try.
#ifndef ZOLTE_MAITRE_PROGRESSCHART_H
#define ZOLTE_MAITRE_PROGRESSCHART_H

#include "SeriesJournal.h"

#include <QChartView>

#include <vector>

class QLineSeries;

class ProgressChart : public QChartView {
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

  private:
    void ShowPointToolTip(QLineSeries *line, const QPointF &point, bool entering);

    // For each line, its entries in the order of its points.
    QHash<const QLineSeries *, std::vector<zolte::JournalEntry>> pointEntries_;
};

#endif
