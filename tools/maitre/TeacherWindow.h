// The teacher's window, "ZOLTE – Espace enseignant", on one data folder: the tabs of the
// pupils, the problem files, the results and the analysis of a problem file. The folder is read
// after the window shows, off its thread, and again when the folder changes, when the teacher asks,
// or when a tab of the folder comes back after a while.
#ifndef ZOLTE_MAITRE_TEACHERWINDOW_H
#define ZOLTE_MAITRE_TEACHERWINDOW_H

#include <QWidget>

#include <string>

class AnalysisTab;
class DeferredPage;
class ExercisesTab;
class FolderReader;
class PupilsTab;
class QFileSystemWatcher;
class QLabel;
class QPushButton;
class QTabWidget;
class QTimer;
class ResultsTab;
class TeacherHelp;
class TeacherServices;
class WindowZoom;

class TeacherWindow : public QWidget {
    Q_OBJECT

  public:
    // dataFolder ends with '/'; origin says how it was found, in French.
    TeacherWindow(const std::string &dataFolder, const QString &origin, TeacherServices &services,
                  QWidget *parent = nullptr);

    // A tab of the folder that comes back after this long has the folder read again.
    static constexpr qint64 kFolderMaxAgeMs = 30000;
    // A shown window reads its folder after its first paint, or this long after it shows.
    static constexpr int kFirstReadingAfterShowMs = 1000;
    // The changes of the folder's entries within this pause make one reading.
    static constexpr int kChangePauseMs = 500;

    PupilsTab &Pupils() const { return *pupilsTab_; }
    // Made on the first call if the window has not made them yet.
    ExercisesTab &Exercises() const;
    ResultsTab &Results() const;
    AnalysisTab &Analysis() const;
    QTabWidget &Tabs() const { return *tabs_; }
    // Brings the tab that holds page (one of the tabs above) to the front.
    void ShowTab(const QWidget &page);
    WindowZoom &Zoom() const { return *zoom_; }
    FolderReader &Reader() const { return *reader_; }
    // The teacher's help (F1), made when first asked for; nullptr before.
    TeacherHelp *Help() const { return help_; }
    void ShowHelp();

  protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

  private:
    void MakeLaterTabs();
    void StartFirstReading();
    void ShowReading();
    void ShowRead();

    FolderReader *reader_;
    QLabel *folderLabel_;
    QLabel *readingLabel_;
    QPushButton *refreshButton_;
    QTabWidget *tabs_;
    PupilsTab *pupilsTab_;
    DeferredPage *exercisesPage_;
    DeferredPage *resultsPage_;
    DeferredPage *analysisPage_;
    TeacherHelp *help_ = nullptr;
    WindowZoom *zoom_;
    QFileSystemWatcher *folderWatcher_;
    QTimer *changePause_;
    bool firstReadingStarted_ = false;
};

#endif
