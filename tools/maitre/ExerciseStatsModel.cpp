/*
 * Serves a list of exercise statistics to a Qt table view, one row for each exercise. SetExercises
 * replaces the whole list, and the view then asks data() for each cell's text, alignment and
 * tooltip. The columns follow the Column enum, which also indexes the titles.
 */
#include "ExerciseStatsModel.h"

#include "QtText.h"

namespace {

// In the order of the Column enum, one title for each of its nine columns; a column added there
// needs its title at the same place here.
const char *const kTitles[] = {"N°",      "Thème",        "Réponse attendue",
                               "Élèves",  "Fois",         "1er essai",
                               "Révélée", "Temps médian", "Réponses fausses fréquentes"};

} // namespace

ExerciseStatsModel::ExerciseStatsModel(QObject *parent) : QAbstractTableModel(parent) {}

void ExerciseStatsModel::SetExercises(std::vector<zolte::teaching::ExerciseStats> exercises) {
    // The reset calls must enclose the change, so that views drop their old indexes and read the
    // row count again.
    beginResetModel();
    exercises_ = std::move(exercises);
    endResetModel();
}

int ExerciseStatsModel::rowCount(const QModelIndex &parent) const {
    // A table's cells have no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : static_cast<int>(exercises_.size());
}

int ExerciseStatsModel::columnCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : kColumnCount;
}

QVariant ExerciseStatsModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const zolte::teaching::ExerciseStats &stats = exercises_[static_cast<size_t>(index.row())];
    if (role == Qt::TextAlignmentRole) {
        // The theme, the expected answer and the wrong answers are text and go left; the other six
        // columns go right.
        const bool number = index.column() != kTheme && index.column() != kExpectedAnswer &&
                            index.column() != kWrongAnswers;
        return QVariant::fromValue(number ? Qt::AlignRight | Qt::AlignVCenter
                                          : Qt::AlignLeft | Qt::AlignVCenter);
    }
    if (role == Qt::ToolTipRole && index.column() == kTheme) {
        // The tooltip on the theme gives the whole statement, which has no column of its own.
        QStringList lines;
        for (const std::string &line : stats.statement) {
            lines << FromUtf8(line);
        }
        return lines.join(QLatin1Char('\n'));
    }
    if (role != Qt::DisplayRole) {
        return {};
    }
    switch (index.column()) {
    case kNumber:
        return stats.number;
    case kTheme:
        return FromUtf8(stats.theme);
    case kExpectedAnswer:
        return FromUtf8(stats.expectedAnswer);
    case kPupils:
        // The cast settles on one number type that QVariant holds directly.
        return static_cast<qulonglong>(stats.pupils);
    case kShown:
        return static_cast<qulonglong>(stats.shown);
    case kFirstTry:
        return QStringLiteral("%1 %").arg(stats.FirstTryPercent());
    case kRevealed:
        return QStringLiteral("%1 %").arg(stats.RevealedPercent());
    case kMedianTime:
        return QStringLiteral("%1 s").arg(stats.medianSeconds);
    case kWrongAnswers:
        return FromUtf8(zolte::teaching::WrongAnswersText(stats.frequentWrongAnswers));
    default:
        return {};
    }
}

QVariant ExerciseStatsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= kColumnCount) {
        return {};
    }
    return QString::fromUtf8(kTitles[section]);
}
