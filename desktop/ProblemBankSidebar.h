// The problem bank installed with the program, offered in the open dialog: one place of the
// side bar for each level folder (CE1, CE2 ...), so that a pupil reaches the level's files in
// one click wherever the dialog opens.
#ifndef ZOLTE_PROBLEMBANKSIDEBAR_H
#define ZOLTE_PROBLEMBANKSIDEBAR_H

#include <QString>

class QFileDialog;

// The bank of the program at programPath (its folder "problemes" beside it, else in
// share/zolte beside its bin folder); empty when it has none.
QString ProblemBankOf(const QString &programPath);

// Adds each level folder of the bank to the dialog's side bar, after the places it holds;
// nothing when the bank is empty or missing.
void OfferProblemBank(QFileDialog &dialog, const QString &bankFolder);

#endif
