// The Analyse tab's table of a problem file's exercises as the class met them.
#ifndef ZOLTE_MAITRE_EXERCISESTATSMODEL_H
#define ZOLTE_MAITRE_EXERCISESTATSMODEL_H

#include "ExerciseAnalysis.h"

#include <QAbstractTableModel>

#include <vector>

class ExerciseStatsModel : public QAbstractTableModel {
    Q_OBJECT

  public:
    enum Column {
        kNumber,
        kTheme,
        kExpectedAnswer,
        kPupils,
        kShown,
        kFirstTry,
        kRevealed,
        kMedianTime,
        kWrongAnswers,
        kColumnCount
    };

    explicit ExerciseStatsModel(QObject *parent = nullptr);

    void SetExercises(std::vector<zolte::teaching::ExerciseStats> exercises);
    const zolte::teaching::ExerciseStats &Exercise(int row) const { return exercises_[row]; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    // Numbers as numbers, so that they sort as such.
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  private:
    std::vector<zolte::teaching::ExerciseStats> exercises_;
};

#endif
