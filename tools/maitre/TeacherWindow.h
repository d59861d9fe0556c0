// The teacher's window, "ZOLTE – Espace enseignant", on one data folder: the tabs of the
// pupils, the problem files and the results.
#ifndef ZOLTE_MAITRE_TEACHERWINDOW_H
#define ZOLTE_MAITRE_TEACHERWINDOW_H

#include <QWidget>

#include <string>

class ExercisesTab;
class PupilsTab;
class QLabel;
class QTabWidget;
class ResultsTab;
class TeacherServices;
class WindowZoom;

class TeacherWindow : public QWidget {
    Q_OBJECT

  public:
    // dataFolder ends with '/'; origin says how it was found, in French.
    TeacherWindow(const std::string &dataFolder, const QString &origin, TeacherServices &services,
                  QWidget *parent = nullptr);

    PupilsTab &Pupils() const { return *pupilsTab_; }
    ExercisesTab &Exercises() const { return *exercisesTab_; }
    ResultsTab &Results() const { return *resultsTab_; }
    QTabWidget &Tabs() const { return *tabs_; }
    WindowZoom &Zoom() const { return *zoom_; }

  protected:
    void closeEvent(QCloseEvent *event) override;

  private:
    QLabel *folderLabel_;
    QTabWidget *tabs_;
    PupilsTab *pupilsTab_;
    ExercisesTab *exercisesTab_;
    ResultsTab *resultsTab_;
    WindowZoom *zoom_;
};

#endif
