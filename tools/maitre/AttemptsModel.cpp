/*
 * Serves a list of attempts to a table view as display text, one attempt a row. SetAttempts
 * replaces the whole list, and the view then asks rowCount, columnCount, data and headerData for
 * what it shows.
 */
#include "AttemptsModel.h"

#include "QtText.h"
#include "ShortDate.h"

#include <QStringList>

namespace {

// Indexed by column number in headerData, so the order must be that of the column constants tested
// in data, with at least kColumnCount titles.
const char *const kTitles[] = {
    "Élève", "Date", "Issue", "Temps", "Réponses fausses", "Calculs de la feuille"};

// The items of a list, one a line, so that each calculation reads as in the sheet.
QString Lines(const std::vector<std::string> &items) {
    QStringList lines;
    for (const std::string &item : items) {
        lines << FromUtf8(item);
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace

AttemptsModel::AttemptsModel(QObject *parent) : QAbstractTableModel(parent) {}

void AttemptsModel::SetAttempts(std::vector<zolte::teaching::PupilAttempt> attempts) {
    // The reset makes the views drop their indexes into the old list, whose rows may no longer
    // exist in the new one.
    beginResetModel();
    attempts_ = std::move(attempts);
    endResetModel();
}

int AttemptsModel::rowCount(const QModelIndex &parent) const {
    // A valid parent is a cell, and the cells of a table have no children.
    return parent.isValid() ? 0 : static_cast<int>(attempts_.size());
}

int AttemptsModel::columnCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : kColumnCount;
}

QVariant AttemptsModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || role != Qt::DisplayRole) {
        return {};
    }
    const zolte::teaching::PupilAttempt &attempt = attempts_[static_cast<size_t>(index.row())];
    switch (index.column()) {
    case kPupil:
        // A name that is empty or a single space counts as none, and the id stands alone.
        return FromUtf8(attempt.pupilName.empty() || attempt.pupilName == " "
                            ? attempt.pupilId
                            : attempt.pupilName + " (" + attempt.pupilId + ")");
    case kDate:
        return FromUtf8(zolte::teaching::ShortDate(attempt.entry.dateTime));
    case kOutcome:
        return FromUtf8(zolte::teaching::OutcomeText(attempt.entry.outcome));
    case kTime:
        return QStringLiteral("%1 s").arg(attempt.entry.seconds);
    case kWrongAnswers:
        return Lines(attempt.entry.wrongAnswers);
    case kCalculations:
        return Lines(attempt.entry.calculations);
    default:
        return {};
    }
}

QVariant AttemptsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= kColumnCount) {
        return {};
    }
    return QString::fromUtf8(kTitles[section]);
}
