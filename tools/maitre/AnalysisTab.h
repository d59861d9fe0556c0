// The Analyse tab: a problem file chosen among those the pupils' journals of exercises name,
// its exercises as the class met them; an exercise opened shows each pupil's answers and
// calculations; a pupil chosen shows the exercises they miss; a grid of pupils × exercises
// shows each outcome in colour. The journals are read off the window's thread.
#ifndef ZOLTE_MAITRE_ANALYSISTAB_H
#define ZOLTE_MAITRE_ANALYSISTAB_H

#include "ExerciseAnalysis.h"

#include <QFutureWatcher>
#include <QWidget>

#include <string>
#include <vector>

class AttemptsModel;
class ExerciseStatsModel;
class FolderReader;
class OutcomeGridModel;
class QComboBox;
class QLabel;
class QSortFilterProxyModel;
class QTableView;
class TeacherServices;

class AnalysisTab : public QWidget {
    Q_OBJECT

  public:
    AnalysisTab(FolderReader &reader, TeacherServices &services, QWidget *parent = nullptr);
    ~AnalysisTab() override;

    // Reads the journals for the problem file (a name without folder), then shows it.
    void ShowProblemFile(const QString &name);
    // Shows each time the pupils met the exercise of that number.
    void OpenExercise(int number);
    // Shows the exercises that the pupil misses.
    void ChoosePupil(const std::string &id);
    // From the start of a reading of the journals until what it read is shown.
    bool IsReading() const { return listing_ || analysing_; }
    const zolte::teaching::ProblemFileAnalysis &Analysis() const { return analysis_; }

  signals:
    // The problem files were listed, or an analysis shown.
    void FilesListed();
    void AnalysisShown();

  private:
    void ListProblemFiles();
    void ShowFiles();
    void ShowAnalysis();
    void OpenSelectedExercise();

    FolderReader &reader_;
    TeacherServices &services_;
    QComboBox *fileChoice_;
    QLabel *statusLabel_;
    ExerciseStatsModel *exercisesModel_;
    QSortFilterProxyModel *exercisesProxy_;
    QTableView *exercisesTable_;
    QLabel *exerciseLabel_;
    AttemptsModel *attemptsModel_;
    QTableView *attemptsTable_;
    QComboBox *pupilChoice_;
    QLabel *missedLabel_;
    OutcomeGridModel *gridModel_;
    QTableView *gridTable_;
    QFutureWatcher<zolte::teaching::ProblemFileAnalysis> analysisWatcher_;
    QFutureWatcher<std::vector<std::string>> filesWatcher_;
    zolte::teaching::ProblemFileAnalysis analysis_;
    QString pendingFile_; // asked for during a reading
    bool listing_ = false;
    bool analysing_ = false;
};

#endif
