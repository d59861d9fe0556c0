/*
 * Lays out an analysis as a grid of pupils by exercises. SetAnalysis copies the pupils and splits
 * the exercises into two lists, numbers and themes, that share the column as their index. Each
 * cell goes through Outcome, which checks the position and looks the exercise up in the pupil's
 * last outcomes; data then turns the answer into words or colours.
 */
#include "OutcomeGridModel.h"

#include "QtText.h"

#include <QBrush>

OutcomeGridModel::OutcomeGridModel(QObject *parent) : QAbstractTableModel(parent) {}

void OutcomeGridModel::SetAnalysis(const zolte::teaching::ProblemFileAnalysis &analysis) {
    beginResetModel();
    pupils_ = analysis.pupils;
    numbers_.clear();
    themes_.clear();
    // Both lists grow in the same step, so that numbers_[c] and themes_[c] describe the same
    // exercise; headerData checks a section against numbers_ alone and relies on their equal
    // length.
    for (const zolte::teaching::ExerciseStats &stats : analysis.exercises) {
        numbers_.push_back(stats.number);
        themes_.push_back(stats.theme);
    }
    endResetModel();
}

QColor OutcomeGridModel::OutcomeColour(zolte::ExerciseOutcome outcome) {
    switch (outcome) {
    case zolte::ExerciseOutcome::FirstTry:
        return {0x9C, 0xE0, 0x9C};
    case zolte::ExerciseOutcome::AfterWrongAnswers:
        return {0xFF, 0xD0, 0x80};
    case zolte::ExerciseOutcome::Revealed:
        return {0xF4, 0x8C, 0x8C};
    case zolte::ExerciseOutcome::Unsolved:
        return {0xC8, 0xC8, 0xC8};
    }
    // Reached only by a value outside the four outcomes; the colour returned is then an invalid
    // one.
    return {};
}

std::optional<zolte::ExerciseOutcome> OutcomeGridModel::Outcome(int row, int column) const {
    // An invalid index has row and column -1 and ends here, which is why data makes no check of
    // its own.
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) {
        return std::nullopt;
    }
    const auto &outcomes = pupils_[static_cast<size_t>(row)].lastOutcomes;
    // The key is the exercise's number, not its column: if numbers_ holds 3 and 7, column 1 looks
    // for 7. A missing key is an exercise without an outcome, and its cell stays empty.
    const auto found = outcomes.find(numbers_[static_cast<size_t>(column)]);
    return found == outcomes.end() ? std::nullopt : std::optional(found->second);
}

int OutcomeGridModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : static_cast<int>(pupils_.size());
}

int OutcomeGridModel::columnCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : static_cast<int>(numbers_.size());
}

QVariant OutcomeGridModel::data(const QModelIndex &index, int role) const {
    const std::optional<zolte::ExerciseOutcome> outcome = Outcome(index.row(), index.column());
    if (!outcome) {
        return {};
    }
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        return FromUtf8(zolte::teaching::OutcomeText(*outcome));
    case Qt::BackgroundRole:
        return QBrush(OutcomeColour(*outcome));
    case Qt::ForegroundRole:
        // The backgrounds are fixed light colours, so the text does not follow the theme's
        // palette, which may be light as well.
        return QBrush(Qt::black);
    default:
        return {};
    }
}

QVariant OutcomeGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && section >= 0 && section < columnCount()) {
        if (role == Qt::DisplayRole) {
            return numbers_[static_cast<size_t>(section)];
        }
        if (role == Qt::ToolTipRole) {
            return FromUtf8(themes_[static_cast<size_t>(section)]);
        }
    }
    if (orientation == Qt::Vertical && section >= 0 && section < rowCount() &&
        role == Qt::DisplayRole) {
        const zolte::teaching::PupilExercises &pupil = pupils_[static_cast<size_t>(section)];
        // A pupil without a name is headed by the identifier, so that the row can still be told
        // from the others.
        return FromUtf8(pupil.name.empty() ? pupil.id : pupil.name);
    }
    return {};
}
