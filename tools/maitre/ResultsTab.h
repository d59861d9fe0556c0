// The tab of the results: a table of pupils × problem files (series, best score, last score,
// last date), sortable and filterable, exported to CSV; and the chart of the selected pupil's
// series scores over time. The table shows the folder as the reader last read it; a pupil's
// journal for the chart is read off the window's thread too.
#ifndef ZOLTE_MAITRE_RESULTSTAB_H
#define ZOLTE_MAITRE_RESULTSTAB_H

#include "PupilResults.h"

#include <QFutureWatcher>
#include <QStringList>
#include <QWidget>

#include <optional>
#include <string>

class FolderReader;
class ProgressChart;
class QLabel;
class QLineEdit;
class QPushButton;
class TableSortProxy;
class QSplitter;
class QTableView;
class ResultsModel;
class TeacherServices;

class ResultsTab : public QWidget {
    Q_OBJECT

  public:
    ResultsTab(FolderReader &reader, TeacherServices &services, QWidget *parent = nullptr);
    ~ResultsTab() override;

    // Shows the rows whose text holds the filter, case and accents aside.
    void SetFilter(const QString &text);
    // Writes the rows shown, in their order, as CSV; false on a failure, which is shown.
    bool ExportTo(const QString &path);
    // Asks where, offering a file beside the data folder, writes, and says where it wrote.
    void ChooseAndExport();
    // Shows the chart of a pupil, once the journal is read.
    void ShowPupil(const std::string &id);
    // Whether a pupil's journal is being read for the chart.
    bool IsReadingJournal() const { return readingJournal_; }

  signals:
    // The chart shows the pupil asked for last.
    void ChartShown();

  protected:
    void showEvent(QShowEvent *event) override;

  private:
    // The chart, made when it is first needed: the charts' library takes a while to start, and
    // the window shows first.
    ProgressChart &Chart();
    void ShowFolder();
    // "Aucun résultat" when the filter leaves no row.
    void ShowWhetherAnyMatches();
    QString SuggestedExportPath() const;
    void ShowSelectedPupil();
    void ReadJournalOf(const std::string &id);
    void ShowJournal();
    // What is wrong in the folder, then what the chart's journal leaves out.
    void ShowProblems();

    FolderReader &reader_;
    TeacherServices &services_;
    ResultsModel *model_;
    TableSortProxy *proxy_;
    QLineEdit *filterEdit_;
    QPushButton *exportButton_;
    QTableView *resultsTable_;
    bool columnsFitted_ = false;
    QLabel *noMatchLabel_;
    QLabel *problemsLabel_;
    QSplitter *splitter_;
    ProgressChart *chart_ = nullptr;
    QFutureWatcher<zolte::teaching::PupilJournal> journalWatcher_;
    QStringList folderProblems_;
    QStringList chartProblems_;
    bool readingJournal_ = false;
    std::string chartPupil_;                    // whose journal is being read or shown
    std::optional<std::string> nextChartPupil_; // asked for during a reading
};

#endif
