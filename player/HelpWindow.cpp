#include "HelpWindow.h"

#include "WindowRoles.h"
#include "WindowZoom.h"

#include <QKeySequence>
#include <QShortcut>

#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

HelpWindow::HelpWindow(QWidget *parent) : QWidget(parent, Qt::Window) {
    InstallWindowRoles();
    setWindowTitle(QStringLiteral("Aide de ZOLTE"));
    // An open help window must not keep the program alive once the main window is closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    browser_ = new QTextBrowser(this);
    browser_->setOpenExternalLinks(false);
    browser_->setAccessibleName(QStringLiteral("Aide"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    resize(640, 560);
    // Closing only hides the window: opened again, it keeps the size and the place that the
    // pupil gave it.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            &QWidget::close);
    // It follows the zoom of the window that opens it.
    new WindowZoom(this);
}

bool HelpWindow::OpenAtMainTopic(const QString &helpFilePath) {
    if (!QFileInfo(helpFilePath).isReadable()) {
        return false;
    }
    if (!isVisible() && placeKept_) {
        move(*placeKept_);
    }
    // The file has the help engine's extension, not ".html": say what it holds.
    browser_->setSource(QUrl::fromLocalFile(helpFilePath), QTextDocument::HtmlResource);
    browser_->scrollToAnchor(QString::fromLatin1(kMainTopic));
    show();
    raise();
    activateWindow();
    return true;
}

void HelpWindow::closeEvent(QCloseEvent *event) {
    // The window manager would place a window shown again anew.
    placeKept_ = pos();
    QWidget::closeEvent(event);
}
