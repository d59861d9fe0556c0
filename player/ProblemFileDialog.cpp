#include "ProblemFileDialog.h"

#include "WindowZoom.h"

#include <QDir>
#include <QScreen>

namespace {

// The dialog's texts at the zoom of the window that opens it, and the dialog larger to match;
// its own layout makes room for the larger texts.
void FollowOpenerZoom(QFileDialog &dialog, const QWidget *opener) {
    const WindowZoom *zoom = WindowZoom::Of(opener);
    if (zoom == nullptr || zoom->Percent() == WindowZoom::kSteps.front()) {
        return;
    }
    const int percent = zoom->Percent();
    QFont font = dialog.font();
    if (font.pixelSize() > 0) {
        font.setPixelSize(WindowZoom::Scaled(font.pixelSize(), percent));
    } else {
        font.setPointSizeF(font.pointSizeF() * percent / 100.0);
    }
    dialog.setFont(font);
    QSize size = WindowZoom::Scaled(dialog.size(), percent);
    if (const QScreen *screen = opener->screen()) {
        size = size.boundedTo(screen->availableGeometry().size());
    }
    dialog.resize(size);
}

} // namespace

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
    FollowOpenerZoom(*dialog, parent);
    return dialog;
}
