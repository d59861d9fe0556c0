/*
 * Finds the problem bank from the program's path and appends its level folders to a file dialog's
 * side bar.
 */
#include "ProblemBankSidebar.h"

#include "ProblemBank.h"

#include <QFile>
#include <QFileDialog>
#include <QUrl>

QString ProblemBankOf(const QString &programPath) {
    const std::string bank = zolte::LocateProblemBank(
        zolte::ProblemBankPlaces(QFile::encodeName(programPath).toStdString()));
    return QFile::decodeName(QByteArray::fromStdString(bank));
}

void OfferProblemBank(QFileDialog &dialog, const QString &bankFolder) {
    if (bankFolder.isEmpty()) {
        return;
    }
    // setSidebarUrls replaces the whole list, so the present places are read first and set back
    // with the levels behind them.
    QList<QUrl> places = dialog.sidebarUrls();
    for (const std::string &level :
         zolte::ProblemBankLevels(QFile::encodeName(bankFolder).toStdString())) {
        const QUrl place = QUrl::fromLocalFile(QFile::decodeName(QByteArray::fromStdString(level)));
        // A second call for the same dialog adds no level twice.
        if (!places.contains(place)) {
            places.append(place);
        }
    }
    dialog.setSidebarUrls(places);
}
