#include "ProblemFileDialog.h"

#include "UserSettings.h"
#include "WindowZoom.h"

#include <QDir>
#include <QFileInfo>
#include <QScreen>

namespace {

const QString kLastFolderKey = QStringLiteral("exercices/dernierDossier");

// The dialog as large as the zoom of the window that opens it; its texts, columns and completion
// list take the program's fonts, which the zoom scales, and its layout makes room for them.
void FollowOpenerZoom(QFileDialog &dialog, const QWidget *opener) {
    const WindowZoom *zoom = WindowZoom::Of(opener);
    if (zoom == nullptr || zoom->Percent() == WindowZoom::kSteps.front()) {
        return;
    }
    const int percent = zoom->Percent();
    QSize size = WindowZoom::Scaled(dialog.size(), percent);
    if (const QScreen *screen = opener->screen()) {
        size = size.boundedTo(screen->availableGeometry().size());
    }
    dialog.resize(size);
}

} // namespace

std::unique_ptr<QFileDialog> MakeProblemFileDialog(QWidget *parent, const QString &startFolder) {
    auto dialog =
        std::make_unique<QFileDialog>(parent, QStringLiteral("Exercices ZOLTE"),
                                      startFolder.isEmpty() ? QDir::currentPath() : startFolder);
    // Qt's own dialog, whose name filters ignore case on every desktop: "*.DAT" also lists
    // the lower-case names that are usual here.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setNameFilter(QStringLiteral("Problèmes (*.DAT)"));
    dialog->setDefaultSuffix(QStringLiteral("dat"));
    FollowOpenerZoom(*dialog, parent);
    return dialog;
}

QString ProblemFileDialogFolder(const QString &fileOnShow, const QString &lastFolder,
                                const QString &dataFolder) {
    const QString fileFolder =
        fileOnShow.isEmpty() ? QString() : QFileInfo(fileOnShow).absolutePath();
    for (const QString &folder : {fileFolder, lastFolder, dataFolder}) {
        if (!folder.isEmpty() && QFileInfo(folder).isDir()) {
            return QDir(folder).absolutePath();
        }
    }
    return QDir::currentPath();
}

QString LastProblemFolder() {
    return OpenUserSettings()->value(kLastFolderKey).toString();
}

void RememberLastProblemFolder(const QString &folder) {
    OpenUserSettings()->setValue(kLastFolderKey, folder);
}
