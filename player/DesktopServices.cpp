#include "DesktopServices.h"

#include "About.h"
#include "HelpWindow.h"
#include "ProblemFileDialog.h"

#include <QApplication>
#include <QMessageBox>

TDesktopServices::TDesktopServices(QString helpFilePath) : helpFilePath_(std::move(helpFilePath)) {}

void TDesktopServices::SetAboutBox(TAboutBox *aboutBox) {
    aboutBox_ = aboutBox;
}

void TDesktopServices::ShowInformation(QWidget *parent, const QString &text) {
    QMessageBox box(QMessageBox::Information, QStringLiteral("Information"), text, QMessageBox::Ok,
                    parent);
    box.exec();
}

void TDesktopServices::ReportError(QWidget *parent, const QString &text) {
    QMessageBox::critical(parent, QStringLiteral("ZOLTE"), text);
}

void TDesktopServices::Beep() {
    QApplication::beep();
}

std::optional<QString> TDesktopServices::ChooseProblemFile(QWidget *parent) {
    const std::unique_ptr<QFileDialog> dialog = MakeProblemFileDialog(parent);
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog->selectedFiles().constFirst();
}

void TDesktopServices::ShowHelp(QWidget *parent) {
    if (!helpWindow_) {
        helpWindow_ = new THelpWindow(parent);
    }
    if (!helpWindow_->OpenAtMainTopic(helpFilePath_)) {
        ShowInformation(parent, QStringLiteral("Le fichier d'aide ZOLTE.HLP est introuvable."));
    }
}

void TDesktopServices::ShowAbout(QWidget *parent) {
    if (!aboutBox_) {
        aboutBox_ = new TAboutBox(parent);
    }
    aboutBox_->exec();
}

void TDesktopServices::EndProgram() {
    programEndRequested_ = true;
    // exit(), not quit(): quit() would first close the windows, and closing the main window
    // runs the end of the series, which a bad problem file must skip.
    QCoreApplication::exit(0);
}
