// The Analyse tab's table of one exercise met by the pupils: each time, who, when, how it
// ended, how long, the wrong answers and the sheet's calculations.
#ifndef ZOLTE_MAITRE_ATTEMPTSMODEL_H
#define ZOLTE_MAITRE_ATTEMPTSMODEL_H

#include "ExerciseAnalysis.h"

#include <QAbstractTableModel>

#include <vector>

class AttemptsModel : public QAbstractTableModel {
    Q_OBJECT

  public:
    enum Column { kPupil, kDate, kOutcome, kTime, kWrongAnswers, kCalculations, kColumnCount };

    explicit AttemptsModel(QObject *parent = nullptr);

    void SetAttempts(std::vector<zolte::teaching::PupilAttempt> attempts);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  private:
    std::vector<zolte::teaching::PupilAttempt> attempts_;
};

#endif
