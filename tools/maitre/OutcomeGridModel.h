// The Analyse tab's grid: a row a pupil, a column an exercise, each cell how the pupil's last
// meeting with it ended, in words and in a colour that the teacher reads at a glance.
#ifndef ZOLTE_MAITRE_OUTCOMEGRIDMODEL_H
#define ZOLTE_MAITRE_OUTCOMEGRIDMODEL_H

#include "ExerciseAnalysis.h"

#include <QAbstractTableModel>
#include <QColor>

#include <optional>

class OutcomeGridModel : public QAbstractTableModel {
    Q_OBJECT

  public:
    explicit OutcomeGridModel(QObject *parent = nullptr);

    void SetAnalysis(const zolte::teaching::ProblemFileAnalysis &analysis);
    // The colour of an outcome: green at the first try, orange after wrong answers, red when
    // revealed, grey when left unsolved.
    static QColor OutcomeColour(zolte::ExerciseOutcome outcome);
    // The outcome of a cell; none when the pupil never met the exercise.
    std::optional<zolte::ExerciseOutcome> Outcome(int row, int column) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  private:
    std::vector<zolte::teaching::PupilExercises> pupils_;
    std::vector<int> numbers_;
    std::vector<std::string> themes_;
};

#endif
