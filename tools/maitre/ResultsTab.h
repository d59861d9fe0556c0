// The tab of the results: a table of pupils × problem files (series, best score, last score,
// last date), sortable and filterable, exported to CSV; and the chart of the selected pupil's
// series scores over time.
#ifndef ZOLTE_MAITRE_RESULTSTAB_H
#define ZOLTE_MAITRE_RESULTSTAB_H

#include "PupilResults.h"

#include <QWidget>

#include <map>
#include <string>
#include <vector>

class ProgressChart;
class QLabel;
class QLineEdit;
class QPushButton;
class QSortFilterProxyModel;
class QStandardItemModel;
class QTableView;
class TeacherServices;

class ResultsTab : public QWidget {
    Q_OBJECT

  public:
    ResultsTab(std::string dataFolder, TeacherServices &services, QWidget *parent = nullptr);

    void Refresh();
    // Shows the rows whose text holds the filter.
    void SetFilter(const QString &text);
    // Writes the rows shown, in their order, as CSV; false on a failure, which is shown.
    bool ExportTo(const QString &path);
    void ChooseAndExport();
    // Shows the chart of a pupil.
    void ShowPupil(const std::string &id);

  private:
    void ShowSelectedPupil();

    std::string dataFolder_;
    TeacherServices &services_;
    std::vector<ResultRow> rows_;        // by the model's row
    std::vector<std::string> rowPupils_; // the identifier of each row's pupil, as in the folder
    std::map<std::string, PupilResults> pupils_;
    QStandardItemModel *model_;
    QSortFilterProxyModel *proxy_;
    QLineEdit *filterEdit_;
    QPushButton *exportButton_;
    QTableView *resultsTable_;
    QLabel *problemsLabel_;
    ProgressChart *chart_;
};

#endif
