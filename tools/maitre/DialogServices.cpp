/*
 * Runs the file, print and message dialogs for the window that calls them, and turns each outcome
 * into a plain value. The file choosers return a path, or std::nullopt when the user backs out,
 * and leave reading or writing the file to the caller. Questions come back as a bool or as an
 * index into the caller's own list of answers. No state is kept from one call to the next.
 */
#include "PagePrinter.h"
#include "ProblemBankSidebar.h"
#include "ProblemFileFolders.h"
#include "SystemPath.h"
#include "TeacherServices.h"
#include "WindowTitle.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTextDocument>
#include <QUrl>

namespace {

const QString kProblemFilter = QStringLiteral("Fichiers de problèmes (*.dat *.DAT);;Tous (*)");

// The static Qt dialog reports a cancel as an empty string, which becomes std::nullopt here, like
// a cancel in the other choosers.
std::optional<QString> Chosen(const QString &file) {
    return file.isEmpty() ? std::nullopt : std::optional<QString>(file);
}

} // namespace

std::optional<QString> DialogServices::ChooseCsvFile(QWidget *parent) {
    return Chosen(
        QFileDialog::getOpenFileName(parent, QStringLiteral("Importer des élèves"), {},
                                     QStringLiteral("Listes CSV (*.csv *.txt);;Tous (*)")));
}

std::optional<QString> DialogServices::ChooseProblemFileToOpen(QWidget *parent,
                                                               const QString &folder) {
    QFileDialog dialog(parent, QStringLiteral("Ouvrir un fichier de problèmes"), folder,
                       kProblemFilter);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // Qt's own dialog, whose side list can name the installed problem files and the level
    // folders of the problem bank.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    QList<QUrl> places;
    for (const std::string &place : zolte::teaching::ProblemFileFolders(
             SystemPath(folder), SystemPath(QCoreApplication::applicationFilePath()))) {
        places << QUrl::fromLocalFile(FromSystemPath(place));
    }
    // setSidebarUrls replaces the whole list, so the dialog's own places are put back after the
    // problem folders.
    dialog.setSidebarUrls(places + dialog.sidebarUrls());
    OfferProblemBank(dialog, ProblemBankOf(QCoreApplication::applicationFilePath()));
    // The selection is tested as well as the result, because front() must not be called on an
    // empty list.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().front();
}

std::optional<QString> DialogServices::ChooseProblemFileToSave(QWidget *parent,
                                                               const QString &folder) {
    QFileDialog dialog(parent, QStringLiteral("Enregistrer le fichier de problèmes"), folder,
                       kProblemFilter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without an extension gets this one: calcul comes back as calcul.dat.
    dialog.setDefaultSuffix(QStringLiteral("dat"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().front();
}

// The suggested path may end in a file name: Qt then opens its folder and proposes that name.
std::optional<QString> DialogServices::ChooseExportFile(QWidget *parent, const QString &suggested) {
    QFileDialog dialog(parent, QStringLiteral("Exporter les résultats"), suggested,
                       QStringLiteral("Texte CSV (*.csv)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("csv"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().front();
}

std::optional<QString> DialogServices::ChoosePdfFile(QWidget *parent,
                                                     const QString &suggestedName) {
    QFileDialog dialog(parent, QStringLiteral("Exporter en PDF"), suggestedName,
                       QStringLiteral("Document PDF (*.pdf)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().front();
}

bool DialogServices::Print(QWidget *parent, QTextDocument &document) {
    QPrinter printer(QPrinter::HighResolution);
    // The pages are set before the dialog opens on the same printer, so what the user picks there
    // comes last and is what gets printed.
    SetA4Pages(printer);
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Imprimer"));
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    document.print(&printer);
    return true;
}

bool DialogServices::Ask(QWidget *parent, const QString &question) {
    // Closing the box or pressing Escape counts as No, so true needs an explicit Yes.
    return QMessageBox::question(parent, TeacherWindowTitle(), question) == QMessageBox::Yes;
}

// Shows one button for each answer and returns the index of the one pressed. The last answer has
// to be the one that gives up, because Escape and closing the box both lead to it. With three
// answers, the first button gives 0 and Escape gives 2.
int DialogServices::Choose(QWidget *parent, const QString &question, const QStringList &answers) {
    QMessageBox box(QMessageBox::Question, TeacherWindowTitle(), question, QMessageBox::NoButton,
                    parent);
    QList<QAbstractButton *> buttons;
    for (qsizetype i = 0; i < answers.size(); ++i) {
        buttons << box.addButton(answers[i], i + 1 == answers.size() ? QMessageBox::RejectRole
                                                                     : QMessageBox::AcceptRole);
    }
    box.setEscapeButton(buttons.isEmpty() ? nullptr : buttons.back());
    box.exec();
    // The index is looked up in the order of the answers, since the platform may lay the buttons
    // out differently.
    const qsizetype chosen = buttons.indexOf(box.clickedButton());
    return static_cast<int>(chosen < 0 ? answers.size() - 1 : chosen);
}

void DialogServices::ShowError(QWidget *parent, const QString &text) {
    QMessageBox::critical(parent, TeacherWindowTitle(), text);
}

void DialogServices::ShowInformation(QWidget *parent, const QString &text) {
    QMessageBox::information(parent, TeacherWindowTitle(), text);
}
