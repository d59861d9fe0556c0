#include "ProblemFileDialog.h"

#include <QDir>

std::unique_ptr<QFileDialog> MakeProblemFileDialog(QWidget *parent) {
    auto dialog = std::make_unique<QFileDialog>(parent, QStringLiteral("Exercices ZOLTE"),
                                                QDir::currentPath());
    // Qt's own dialog, whose name filters ignore case on every desktop: "*.DAT" also lists
    // the lower-case names that are usual here.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setNameFilter(QStringLiteral("Problèmes (*.DAT)"));
    dialog->setDefaultSuffix(QStringLiteral("dat"));
    return dialog;
}
