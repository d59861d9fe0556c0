#include "DesktopServices.h"

#include "AboutBox.h"
#include "HelpWindow.h"
#include "MessageBoxes.h"
#include "ProblemBankSidebar.h"
#include "ProblemFileDialog.h"
#include "PupilChoiceDialog.h"
#include "WindowZoom.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>

namespace {

// The window takes the zoom of the one that opens it.
void FollowZoom(QWidget *window, const QWidget *opener) {
    if (WindowZoom *own = WindowZoom::Of(window)) {
        own->Follow(WindowZoom::Of(opener));
    }
}

} // namespace

DesktopServices::DesktopServices(QString helpFilePath) : helpFilePath_(std::move(helpFilePath)) {}

void DesktopServices::ShowInformation(QWidget *parent, const QString &text) {
    MakeMessageBox(parent, QMessageBox::Information, QStringLiteral("Information"), text)->exec();
}

void DesktopServices::ReportError(QWidget *parent, const QString &text) {
    MakeMessageBox(parent, QMessageBox::Critical, QStringLiteral("ZOLTE"), text)->exec();
}

void DesktopServices::Beep() {
    QApplication::beep();
}

std::optional<QString> DesktopServices::ChooseProblemFile(QWidget *parent,
                                                          const QString &startFolder) {
    const std::unique_ptr<QFileDialog> dialog = MakeProblemFileDialog(parent, startFolder);
    OfferProblemBank(*dialog, ProblemBankOf(QCoreApplication::applicationFilePath()));
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    const QString chosen = dialog->selectedFiles().constFirst();
    RememberLastProblemFolder(QFileInfo(chosen).absolutePath());
    return chosen;
}

std::optional<std::string>
DesktopServices::ChoosePupil(QWidget *parent, const std::vector<zolte::ClassPupil> &pupils) {
    const WindowZoom *zoom = WindowZoom::Of(parent);
    PupilChoiceDialog dialog(pupils, zoom != nullptr ? zoom->Percent() : 100, parent);
    if (dialog.exec() != QDialog::Accepted || dialog.ChosenId().empty()) {
        return std::nullopt;
    }
    return dialog.ChosenId();
}

void DesktopServices::ShowHelp(QWidget *parent) {
    if (!helpWindow_) {
        helpWindow_ = new HelpWindow(parent);
    }
    FollowZoom(helpWindow_, parent);
    if (!helpWindow_->OpenAtMainTopic(helpFilePath_)) {
        ShowInformation(parent, QStringLiteral("Le fichier d'aide ZOLTE.HLP est introuvable."));
    }
}

void DesktopServices::ShowAbout(QWidget *parent) {
    // Made when first asked for, so that the window's first paint does not wait for it.
    if (!aboutBox_) {
        aboutBox_ = new AboutBox(parent);
    }
    FollowZoom(aboutBox_, parent);
    aboutBox_->exec();
}

void DesktopServices::EndProgram() {
    programEndRequested_ = true;
    // exit(), not quit(): quit() would first close the windows, and closing the main window
    // runs the end of the series, which a bad problem file must skip.
    QCoreApplication::exit(kProgramEndStatus);
}
